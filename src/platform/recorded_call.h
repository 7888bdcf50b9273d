#pragma once
// The rule the recording stand-ins (program starts, printing) share: a call
// fails with the reason `fail` holds while it holds one, else it is kept.
#include <QList>
#include <QString>

#include <utility>

namespace sv {

template <typename Call>
bool record_call(QList<Call>& calls, Call call, const QString& fail, QString* error) {
  if (!fail.isEmpty()) {
    if (error) *error = fail;
    return false;
  }
  calls.append(std::move(call));
  return true;
}

}  // namespace sv
