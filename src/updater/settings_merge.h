#pragma once
// An update's settings file never replaces the user's: the user's file keeps
// every line as it is and gains, at its end, the lines of the keys it lacks.
#include <QByteArray>

namespace sv {

// The user's file with the update's lines for missing keys appended (in the
// update's order, in the user's line ending); `added` gets how many.
QByteArray merge_settings(const QByteArray& user, const QByteArray& update, int* added = nullptr);

}  // namespace sv
