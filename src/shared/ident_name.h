#pragma once
// A name that ends in its identifier, "Hartsfield Jackson Atla (KATL)" (a
// found waypoint adds its type: "... (KATL)-A"), shown in less room than it
// needs: its beginning and its whole identifier are what tell it apart.
#include <QString>

#include <functional>

namespace sv {

// The name as it is when `fits` takes it or it has no identifier; else its
// name part loses its end (and the blanks that pad it) until "beginning
// (IDENT)" fits. The name itself when not even the identifier after one
// character fits: the caller cuts it as any text.
QString fit_keeping_ident(const QString& name, const std::function<bool(const QString&)>& fits);

}  // namespace sv
