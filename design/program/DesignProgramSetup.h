#pragma once

namespace DesignProgramSetup {

// What the design program sets up before its window opens, and what the
// takeoff sets up of the design program's for its member dialogs: the object
// model's classes, the question about updated timbers, the design-mark
// calculation with the design program's dialogs, the member-design pages,
// the member results view, the design mark printouts and the design
// window's cross-section. Runs its work once.
void SetUp();

} // namespace DesignProgramSetup
