#pragma once
// The system's own words for an error number (errno).
#include <QString>

#include <cstring>

namespace sv::text {

inline QString os_error(int cause) { return QString::fromLocal8Bit(std::strerror(cause)); }

}  // namespace sv::text
