// A circular list that owns its nodes: the points of a contour, the contours of a polygon.
#pragma once

#include <cstddef>
#include <utility>

#include "util/memory.h"

namespace glu {

// A Node has the pointers `next` and `previous`, which only the ring writes.
template <class Node>
class ring {
 public:
  // Goes round once.
  struct iterator {
    Node* node;
    std::size_t remaining;

    Node& operator*() const { return *node; }
    void operator++() { *this = {node->next, remaining - 1}; }
    bool operator==(const iterator& other) const { return remaining == other.remaining; }
  };

  ring() = default;
  ring(ring&& other)
      : first_(std::exchange(other.first_, nullptr)), size_(std::exchange(other.size_, 0)) {}
  ~ring() { clear(); }

  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  Node& first() const { return *first_; }
  Node& last() const { return *first_->previous; }
  iterator begin() const { return {first_, size_}; }
  iterator end() const { return {first_, 0}; }

  // Turns the ring; the neighbours of every node stay the same.
  void start_at(Node& node) { first_ = &node; }

  Node& insert_after(Node& position, owned<Node> node) {
    node->previous = &position;
    node->next = position.next;
    position.next->previous = node.get();
    position.next = node.get();
    ++size_;
    return *node.release();
  }

  Node& push_back(owned<Node> node) {
    if (!empty()) return insert_after(last(), std::move(node));
    first_ = node.release();
    first_->next = first_->previous = first_;
    size_ = 1;
    return *first_;
  }

  void push_front(owned<Node> node) { start_at(push_back(std::move(node))); }

  // When the first node is taken, its successor becomes the first.
  owned<Node> take(Node& node) {
    node.previous->next = node.next;
    node.next->previous = node.previous;
    if (first_ == &node) first_ = size_ > 1 ? node.next : nullptr;
    --size_;
    return owned<Node>(&node);
  }

  void clear() {
    while (!empty()) take(first());
  }

 private:
  Node* first_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace glu
