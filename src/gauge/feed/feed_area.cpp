#include "gauge/feed/feed_area.h"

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

Area open_or_create(const std::string& name) {
  const int fd = shm_open(name.c_str(), O_RDWR | O_CREAT, 0600);
  if (fd < 0) return {};
  // A short area (another program's, or an older one) grows; one of another user is refused.
  if (!usable(fd, 0) || (!usable(fd, SV_FEED_AREA_BYTES) && ftruncate(fd, SV_FEED_AREA_BYTES) != 0) ||
      fchmod(fd, 0600) != 0) {
    close(fd);
    return {};
  }
  return map(fd, true);
}

void close_area(Area& area) {
  if (area.block) munmap(area.block, SV_FEED_AREA_BYTES);
  if (area.fd >= 0) close(area.fd);
  area = {};
}

}  // namespace sv::feed
