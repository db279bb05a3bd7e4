#include "engine/convert/MemberFileConverters.h"

#include "engine/convert/RecordFileVersions.h"
#include "model/member/KelvraCompConvertDataFile.h"

namespace MemberFileConverters {

void InstallMemberFileConverters()
{
    using KelvraCompConvertDataFile::setVersionConverter;
    setVersionConverter(1, RecordFileVersions::UpDateVersion1);
    setVersionConverter(2, RecordFileVersions::UpDateVersion2);
    setVersionConverter(3, RecordFileVersions::UpDateVersion3);
    setVersionConverter(4, RecordFileVersions::UpDateVersion4);
    setVersionConverter(5, RecordFileVersions::UpDateVersion5);
    setVersionConverter(6, RecordFileVersions::UpDateVersion6);
}

} // namespace MemberFileConverters
