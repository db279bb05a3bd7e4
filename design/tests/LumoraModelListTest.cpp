/*
 * Checks how LoadAllLumoraModels turns a model list file in a folder into four parallel string
 * lists with one entry per model. The helper builds members, WriteModelList packs them into bytes,
 * TestFolder stores these under the file name of one country, and the loader reads them back. The
 * tests also hold the loader to emptied lists on failure and to fresh contents once the file has
 * changed or gone.
 */
#include "model/member/LumoraModelList.h"

#include "testsupport/TestFolder.h"

#include <QFile>


#include <gtest/gtest.h>

using namespace LumoraModelList;

namespace {

// offeredSpan counts from 1 and picks the array slot, so 9 fills slot 8 and 0 would fall before
// the array. The other slots stay empty and come out as bare commas.
TLumoraMemberList model(const char* description, const char* location, int offeredSpan)
{
    TLumoraMemberList m;
    m.Description = QLatin1String(description);
    m.Location = QLatin1String(location);
    m.Marks[offeredSpan - 1] = QStringLiteral("M%1").arg(offeredSpan);
    // This text is in none of the four expected lists, so it would show if the loader mixed up the
    // fields.
    m.MarkDescription[offeredSpan - 1] = QStringLiteral("not used");
    m.MarkPicture[offeredSpan - 1] = QStringLiteral("P%1.BMP").arg(offeredSpan);
    return m;
}

} // namespace

TEST(LoadAllLumoraModels, FillsFourParallelListsInFileOrder)
{
    TestFolder folder;
    folder.write(ModelListFile, WriteModelList({model("Floor Joist", "F", 1), model("Roof Beam", "R", 9)}));
    folder.write(ModelListFileNZ, WriteModelList({model("NZ Joist", "F", 3)}));

    QStringList marks{QStringLiteral("stale")}, descriptions, locations, pictures;
    ASSERT_TRUE(LoadAllLumoraModels(folder.path(), marks, descriptions, mct_Australia, locations, pictures));
    // Ten places are joined by nine commas: M9 stands behind eight of them and before one. The
    // stale entry seeded above must be gone.
    EXPECT_EQ(marks, QStringList({QStringLiteral("M1,,,,,,,,,"), QStringLiteral(",,,,,,,,M9,")}));
    EXPECT_EQ(descriptions, QStringList({QStringLiteral("Floor Joist"), QStringLiteral("Roof Beam")}));
    EXPECT_EQ(locations, QStringList({QStringLiteral("F"), QStringLiteral("R")}));
    EXPECT_EQ(pictures, QStringList({QStringLiteral("P1.BMP,,,,,,,,,"), QStringLiteral(",,,,,,,,P9.BMP,")}));

    // The lists are passed again without clearing, so this load has to replace both Australian
    // models with the one from the other file.
    ASSERT_TRUE(LoadAllLumoraModels(folder.path(), marks, descriptions, mct_NewZealand, locations, pictures));
    EXPECT_EQ(descriptions, QStringList({QStringLiteral("NZ Joist")}));
    EXPECT_EQ(marks, QStringList({QStringLiteral(",,M3,,,,,,,")}));
}

TEST(LoadAllLumoraModels, RefusesMissingCutAndOverlongFilesWithEmptyLists)
{
    TestFolder folder;
    QStringList marks, descriptions, locations, pictures;
    QString error;
    EXPECT_FALSE(LoadAllLumoraModels(folder.path(), marks, descriptions, mct_Australia, locations, pictures, &error));
    EXPECT_FALSE(error.isEmpty());

    const QByteArray whole = WriteModelList({model("Floor Joist", "F", 1)});
    struct Case { const char* what; QByteArray bytes; };
    // The explicit lengths matter: the five bytes end in a zero, at which a length taken from the
    // string itself would stop.
    const Case cases[] = {
        {"cut short", whole.left(whole.size() - 3)},
        // a count of 100000 models in a few bytes is not believed
        {"huge count", QByteArray("\x04\xA0\x86\x01\x00", 5)},
        {"negative count", QByteArray("\x02\xFF", 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write(ModelListFile, c.bytes);
        // Seeded anew for each case, because the previous failure has already emptied the list and
        // would hide a load that leaves old entries in place.
        marks = {QStringLiteral("stale")};
        EXPECT_FALSE(LoadAllLumoraModels(folder.path(), marks, descriptions, mct_Australia, locations, pictures));
        EXPECT_TRUE(marks.isEmpty());
    }
}


TEST(LoadAllLumoraModels, ARewrittenListIsReadAgain)
{
    TestFolder folder;
    folder.write(ModelListFile, WriteModelList({model("Floor Joist", "F", 1)}));
    QStringList marks, descriptions, locations, pictures;
    ASSERT_TRUE(LoadAllLumoraModels(folder.path(), marks, descriptions, mct_Australia, locations, pictures));
    // A second load of the unchanged file must still give one model, not two.
    ASSERT_TRUE(LoadAllLumoraModels(folder.path(), marks, descriptions, mct_Australia, locations, pictures));
    EXPECT_EQ(descriptions, QStringList({QStringLiteral("Floor Joist")}));
    folder.write(ModelListFile, WriteModelList({model("Roof Beam", "R", 2), model("Lintel", "W", 1)}));
    ASSERT_TRUE(LoadAllLumoraModels(folder.path(), marks, descriptions, mct_Australia, locations, pictures));
    EXPECT_EQ(descriptions, QStringList({QStringLiteral("Roof Beam"), QStringLiteral("Lintel")}));
    // An earlier good read must not stand in for a file that has since been deleted.
    QFile::remove(folder.file(ModelListFile));
    EXPECT_FALSE(LoadAllLumoraModels(folder.path(), marks, descriptions, mct_Australia, locations, pictures));
    EXPECT_TRUE(descriptions.isEmpty());
}
