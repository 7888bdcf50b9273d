#include "gauge/feed/feed_area.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sv::feed {

namespace {

// The descriptor's area is a memory area (not a pipe or device put in its
// place), belongs to this user (an area someone else made could be read or
// steered by them) and is at least `least` bytes long.
bool usable(int fd, off_t least) {
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) return false;
  return st.st_size >= least;
}

Area map(int fd, bool writable) {
  const int prot = writable ? PROT_READ | PROT_WRITE : PROT_READ;
  void* view = mmap(nullptr, SV_FEED_AREA_BYTES, prot, MAP_SHARED, fd, 0);
  if (view == MAP_FAILED) {
    close(fd);
    return {};
  }
  return Area{fd, static_cast<GaugeFeedBlock*>(view)};
}

// Open-file-description locks over the whole area: they belong to the
// descriptor, so one process's sender and gauge never mistake each other.
bool lock(int fd, short type) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  return fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

// Another descriptor holds a lock on the area: a sender runs.
bool held_elsewhere(int fd) {
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  return fcntl(fd, F_OFD_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
}

// The name still means this descriptor's area.
bool names(const std::string& name, int fd) {
  const int other = shm_open(name.c_str(), O_RDONLY, 0);
  if (other < 0) return false;
  struct stat a {}, b {};
  const bool same = fstat(fd, &a) == 0 && fstat(other, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
  close(other);
  return same;
}

}  // namespace

std::string area_name() {
  const char* env = std::getenv(SV_FEED_NAME_VARIABLE);
  if (env == nullptr || *env == '\0') return SV_FEED_DEFAULT_NAME;
  const std::string name(env);
  return name.front() == '/' ? name : "/" + name;
}

Area open_existing(const std::string& name, bool writable) {
  // A pipe in the area's place would hold a plain open until a writer came.
  const int fd = shm_open(name.c_str(), (writable ? O_RDWR : O_RDONLY) | O_NONBLOCK, 0);
  if (fd < 0) return {};
  if (!usable(fd, SV_FEED_AREA_BYTES)) {
    close(fd);
    return {};
  }
  return map(fd, writable);
}

void close_area(Area& area) {
  if (area.block) munmap(area.block, SV_FEED_AREA_BYTES);
  if (area.fd >= 0) close(area.fd);
  area = {};
}

Area open_for_sender(const std::string& name) {
  // Twice at most: a stale area is removed once, then made anew.
  for (int attempt = 0; attempt < 2; ++attempt) {
    int fd = shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
      if (ftruncate(fd, SV_FEED_AREA_BYTES) != 0 || !lock(fd, F_RDLCK)) {
        close(fd);
        shm_unlink(name.c_str());
        return {};
      }
      return map(fd, true);
    }
    if (errno != EEXIST) return {};
    fd = shm_open(name.c_str(), O_RDWR, 0);
    if (fd < 0) continue;  // removed meanwhile
    struct stat st {};
    if (!usable(fd, 0) || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {  // another user's, or no area at all
      close(fd);
      return {};
    }
    if (held_elsewhere(fd)) {
      if (usable(fd, SV_FEED_AREA_BYTES) && lock(fd, F_RDLCK)) return map(fd, true);
      close(fd);
      return {};
    }
    // Left by a sender that no longer runs.
    close(fd);
    shm_unlink(name.c_str());
  }
  return {};
}

void close_for_sender(const std::string& name, Area& area) {
  // Only the last sender gets the whole area to itself.
  if (area.fd >= 0 && lock(area.fd, F_WRLCK) && names(name, area.fd)) shm_unlink(name.c_str());
  close_area(area);
}

bool named(const Area& area) {
  struct stat st {};
  return area.fd >= 0 && fstat(area.fd, &st) == 0 && st.st_nlink > 0;
}

bool fed(const Area& area) { return named(area) && held_elsewhere(area.fd); }

}  // namespace sv::feed
