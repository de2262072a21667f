// A file layer that passes every call on to another one: the base of
// decorators and test doubles, which override only what they change.
#pragma once

#include <string>

#include "os/file_system.h"

namespace os {

// Keeps a reference to the wrapped layer and does not own it, so that layer must outlive this
// object. Calls the wrapped layer makes to itself do not pass through the overrides of a derived
// class.
class ForwardingFileSystem : public FileSystem {
 public:
  explicit ForwardingFileSystem(FileSystem& inner) : inner_(inner) {}

  // The File in the result is the inner layer's own; a decorator that wants to see reads and
  // writes has to wrap it.
  OpenResult Open(const std::string& name) override { return inner_.Open(name); }
  OpenResult OpenForReading(const std::string& name) override {
    return inner_.OpenForReading(name);
  }
  // Forwarded although the base class has a default: that default would call OpenForReading on
  // this object, and the inner layer's own way of opening streams would be bypassed.
  OpenResult OpenStream(const std::string& name) override { return inner_.OpenStream(name); }
  OpenResult Create(const std::string& name) override { return inner_.Create(name); }
  OpenResult CreateNew(const std::string& name, const std::string& like) override {
    return inner_.CreateNew(name, like);
  }
  std::int16_t Rename(const std::string& from, const std::string& to) override {
    return inner_.Rename(from, to);
  }
  std::int16_t Remove(const std::string& name) override { return inner_.Remove(name); }
  std::int16_t MakeDirectory(const std::string& name) override {
    return inner_.MakeDirectory(name);
  }
  std::int16_t RemoveDirectory(const std::string& name) override {
    return inner_.RemoveDirectory(name);
  }
  std::int16_t SyncDirectoryOf(const std::string& name) override {
    return inner_.SyncDirectoryOf(name);
  }
  StatResult Stat(const std::string& name) override { return inner_.Stat(name); }
  ListResult List(const std::string& directory) override { return inner_.List(directory); }
  ReplacementResult CreateReplacement(const std::string& name) override {
    return inner_.CreateReplacement(name);
  }
  LockResult Lock(const std::string& name) override { return inner_.Lock(name); }

 protected:
  // Lets an override hand the call on after doing its own part.
  FileSystem& inner() { return inner_; }

 private:
  FileSystem& inner_;
};

}  // namespace os
