/*
 * A hash table with chained entries, from nonzero keys to pointers that it does not own. Lookup,
 * insertion and removal all start from link_to. Key 0 is barred, which lets 0 mean "none" where a
 * key is returned.
 */
#include "velk/hash.h"

#include <algorithm>
#include <cassert>
#include <cstdio>

#include "velk/memory.h"

namespace {

// The link that leads to the key's entry, or the null link at the end of its chain.
auto* link_to(auto* table, GLuint key) {
  assert(table);
  assert(key);
  auto* link = &table->Table[key % HASH_TABLE_SIZE];
  while (*link && (*link)->Key != key) link = &(*link)->Next;
  // The link is returned and not the entry, so that removal can bypass an entry without knowing
  // its predecessor.
  return link;
}

}  // namespace

HashTable* NewHashTable() { return make_record<HashTable>().release(); }

void DeleteHashTable(HashTable* table) {
  assert(table);
  // Removes the entry being visited, so HashForEach must have read the next link before it calls.
  HashForEach(table, [table](GLuint key, void*) { HashRemove(table, key); });
  destroy(table);
}

void* HashLookup(const HashTable* table, GLuint key) {
  const HashEntry* entry = *link_to(table, key);
  return entry ? entry->Data : nullptr;
}

bool HashInsert(HashTable* table, GLuint key, void* data) {
  HashEntry* entry = *link_to(table, key);
  if (!entry) {
    entry = make_record<HashEntry>().release();
    // The table is still unchanged at this point.
    if (!entry) return false;
    HashEntry*& head = table->Table[key % HASH_TABLE_SIZE];
    entry->Key = key;
    entry->Next = head;
    head = entry;
    table->MaxKey = std::max(table->MaxKey, key);
  }
  entry->Data = data;
  return true;
}

void HashRemove(HashTable* table, GLuint key) {
  HashEntry** link = link_to(table, key);
  if (HashEntry* entry = *link) {
    *link = entry->Next;
    destroy(entry);
  }
}

GLuint HashFirstEntry(const HashTable* table) {
  assert(table);
  for (const HashEntry* head : table->Table) {
    if (head) return head->Key;
  }
  return 0;
}

GLuint HashFindFreeKeyBlock(const HashTable* table, GLuint n) {
  assert(table);
  // Written as a subtraction because MaxKey + n could overflow. With MaxKey 5 and n 3 the block is
  // 6 to 8.
  if (UINT32_MAX - n > table->MaxKey) return table->MaxKey + 1;

  GLuint run_start = 1;
  for (GLuint key = 1; key != UINT32_MAX; ++key) {
    if (HashLookup(table, key)) {
      run_start = key + 1;
    } else if (key - run_start + 1 == n) {
      return run_start;
    }
  }
  return 0;
}

void HashPrint(const HashTable* table) {
  assert(table);
  HashForEach(table, [](GLuint key, void* data) { std::printf("%u %p\n", key, data); });
}
