#pragma once

// Puts the converter of every old member-file version that this build can
// convert into the member-file dispatcher's table
// (KelvraCompConvertDataFile::UpdateDataFile). Every program and library
// that opens member files calls it once at start; calling it again does no
// harm.
namespace MemberFileConverters {

void InstallMemberFileConverters();

} // namespace MemberFileConverters
