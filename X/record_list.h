// A list of the live records of one kind, newest first, linked through their `next`.
#pragma once

template <class Record>
class record_list {
 public:
  void add(Record* record) {
    record->next = head_;
    head_ = record;
  }

  // False when it was not listed. Such a record is never read, so it may have been freed.
  bool remove(const Record* record) {
    for (Record** link = &head_; *link; link = &(*link)->next) {
      if (*link != record) continue;
      *link = record->next;
      return true;
    }
    return false;
  }

  Record* find(auto matches) const {
    Record* record = head_;
    while (record && !matches(*record)) record = record->next;
    return record;
  }

  // The visitor may remove the record that it is given.
  void for_each(auto visit) const {
    for (Record *record = head_, *next; record; record = next) {
      next = record->next;
      visit(*record);
    }
  }

 private:
  Record* head_ = nullptr;
};
