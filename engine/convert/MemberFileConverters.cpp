/*
 * Registers one conversion function for each old member file version from 1 to 31, so that the
 * conversion code can find it by the version number. The functions come from three families, split
 * by how the versions store their members, and control passes to them only later, through the
 * table filled here. Version 32 is the current one and gets no entry.
 */
#include "engine/convert/MemberFileConverters.h"

#include "engine/convert/MarkLayoutVersions.h"
#include "engine/convert/RecordFileVersions.h"
#include "engine/convert/StreamFileVersions.h"
#include "model/member/KelvraCompConvertDataFile.h"

namespace MemberFileConverters {

// When the current version number goes up, the version it leaves behind needs an entry of its own
// here.
void InstallMemberFileConverters()
{
    using KelvraCompConvertDataFile::setVersionConverter;
    // The number and the function must belong together. Every function fits the same parameter, so
    // a mixed-up pair still compiles and would read a file by another version's layout.
    setVersionConverter(1, RecordFileVersions::UpDateVersion1);
    setVersionConverter(2, RecordFileVersions::UpDateVersion2);
    setVersionConverter(3, RecordFileVersions::UpDateVersion3);
    setVersionConverter(4, RecordFileVersions::UpDateVersion4);
    setVersionConverter(5, RecordFileVersions::UpDateVersion5);
    setVersionConverter(6, RecordFileVersions::UpDateVersion6);
    // From version 7 on the file is a stream of values behind a version and a count, no longer
    // records of a fixed size.
    setVersionConverter(7, StreamFileVersions::UpDateVersion7);
    setVersionConverter(8, StreamFileVersions::UpDateVersion8);
    setVersionConverter(9, StreamFileVersions::UpDateVersion9);
    setVersionConverter(10, StreamFileVersions::UpDateVersion10);
    setVersionConverter(11, StreamFileVersions::UpDateVersion11);
    setVersionConverter(12, StreamFileVersions::UpDateVersion12);
    setVersionConverter(13, StreamFileVersions::UpDateVersion13);
    setVersionConverter(14, StreamFileVersions::UpDateVersion14);
    setVersionConverter(15, StreamFileVersions::UpDateVersion15);
    setVersionConverter(16, StreamFileVersions::UpDateVersion16);
    setVersionConverter(17, StreamFileVersions::UpDateVersion17);
    setVersionConverter(18, StreamFileVersions::UpDateVersion18);
    setVersionConverter(19, StreamFileVersions::UpDateVersion19);
    setVersionConverter(20, StreamFileVersions::UpDateVersion20);
    setVersionConverter(21, StreamFileVersions::UpDateVersion21);
    setVersionConverter(22, StreamFileVersions::UpDateVersion22);
    setVersionConverter(23, StreamFileVersions::UpDateVersion23);
    setVersionConverter(24, StreamFileVersions::UpDateVersion24);
    setVersionConverter(25, StreamFileVersions::UpDateVersion25);
    setVersionConverter(26, StreamFileVersions::UpDateVersion26);
    // These five share one reader and one mapping, which take the version number to tell their
    // layouts apart.
    setVersionConverter(27, MarkLayoutVersions::UpDateVersion27);
    setVersionConverter(28, MarkLayoutVersions::UpDateVersion28);
    setVersionConverter(29, MarkLayoutVersions::UpDateVersion29);
    setVersionConverter(30, MarkLayoutVersions::UpDateVersion30);
    setVersionConverter(31, MarkLayoutVersions::UpDateVersion31);
}

} // namespace MemberFileConverters
