// Names display lists and texture objects. Keys are never 0, and the table does not own the data.
// Defined in core/hash.cpp.
#pragma once

#include <GL/gl.h>

#include "velk/limits.h"

struct HashEntry {
  GLuint Key;
  void* Data;
  HashEntry* Next;
};

struct HashTable {
  HashEntry* Table[HASH_TABLE_SIZE];
  GLuint MaxKey;  // the largest key ever inserted
};

HashTable* NewHashTable();
void DeleteHashTable(HashTable* table);

// Null when the key is absent.
void* HashLookup(const HashTable* table, GLuint key);

// Replaces the data of a key that is present, which cannot fail. False when memory runs out.
[[nodiscard]] bool HashInsert(HashTable* table, GLuint key, void* data);

void HashRemove(HashTable* table, GLuint key);

// Some key of the table, or 0 when it is empty.
GLuint HashFirstEntry(const HashTable* table);

// The first of n consecutive absent keys, or 0. Freed keys are reused only when no room is left
// above MaxKey.
GLuint HashFindFreeKeyBlock(const HashTable* table, GLuint n);

// For the debugger: one line per entry on the standard output.
void HashPrint(const HashTable* table);

// Calls visit(key, data) for every entry. The visitor may remove the entry that it is given.
void HashForEach(const HashTable* table, auto visit) {
  for (const HashEntry* entry : table->Table) {
    while (entry) {
      const HashEntry* next = entry->Next;
      visit(entry->Key, entry->Data);
      entry = next;
    }
  }
}
