// The drawing exchange writer on a disk that fills up part way.
#include "drawing/dxf/TDXF.h"
#include "drawing/dxf/TDXFObj.h"

#include "testsupport/FullDiskWriters.h"

#include <gtest/gtest.h>

namespace {

using namespace FullDiskWriters;

int savedDrawing(const QString& file, double length)
{
    TDXF dxf;
    dxf.entityBlock->addEntity(TDXFLineObj::createLine(&dxf, {0, 0, 0}, {length, length, 0}));
    return dxf.save(file);
}

} // namespace

TEST(FullDiskSave, ADrawingThatCannotBeWrittenKeepsTheOldOne)
{
    expectEachKeepsItsFile({
        {"DXF drawing",
         [](const TestFolder& f) {
             EXPECT_EQ(savedDrawing(f.file(QStringLiteral("plan.dxf")), 1), 0);
             return QStringLiteral("plan.dxf");
         },
         [](const TestFolder& f) {
             const int result = savedDrawing(f.file(QStringLiteral("plan.dxf")), 2);
             return Outcome{result == 0, result == TDXF::WriteFailed ? QStringLiteral("write failed") : QString()};
         },
         QStringLiteral("write failed")},
    });
}
