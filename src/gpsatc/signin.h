#pragma once
// "Start Career" of the Pilot Log-in, without the window.
#include <QString>

namespace sv {

struct Context;

// Refuses a name the record cannot hold, then asks whether the name is right
// (the answer is kept in MsgAnswer) and on Yes makes the career file of a new
// career, unless another program started one meanwhile. A refused name, such
// a career and a failed write are told in a box. True when a career was
// started.
bool confirm_start_career(Context& ctx, const QString& name);

}  // namespace sv
