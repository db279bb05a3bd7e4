/*
 * Runs the library's exported C functions against real data files and checks both the returned
 * values and the bytes on disk. Each test makes its own TestFolder, passes its path as the first
 * argument of the data calls, and then reads, cuts or removes files there to force the next case.
 * Lists and strings that come back belong to the caller, so List and taken copy them into Qt types
 * and free the originals. The steel test also installs a prompt callback and must clear it again,
 * because the callback's context is a local variable.
 */
#include "KelvraCompDataBase.h"

#include "testsupport/TestFolder.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace {

// A list made by the library, read back and freed.
struct List {
    KelvraDbList* handle = KelvraDbListCreate();
    ~List() { KelvraDbListFree(handle); }
    QList<QByteArray> items() const
    {
        // Indexes run from 0 to count - 1. Each string is a separate allocation, so it is copied
        // into a QByteArray before KelvraDbFreeString releases it.
        QList<QByteArray> result;
        for (int i = 0; i < KelvraDbListCount(handle); ++i) {
            char* text = KelvraDbListGet(handle, i);
            result.append(QByteArray(text));
            KelvraDbFreeString(text);
        }
        return result;
    }
};

// Takes ownership of a returned string: copies it, frees it and hands back the copy. A null
// pointer becomes an empty array, so a comparison with QByteArray() can't tell null from "".
QByteArray taken(char* text)
{
    QByteArray result(text ? text : "");
    KelvraDbFreeString(text);
    return result;
}

std::string folderOf(const TestFolder& folder)
{
    return folder.path().toStdString();
}

// Records the text of each prompt and answers it with 1, so no test waits for a user. The context
// pointer must be the Prompts object given at registration, because answer casts it back
// unchecked.
struct Prompts {
    QList<QByteArray> texts;
    static int answer(const KelvraPromptRequest* request, void* context)
    {
        static_cast<Prompts*>(context)->texts.append(QByteArray(request->Text));
        return 1;
    }
};

} // namespace

TEST(KelvraCompDataBase, NotesAreKeptInPiecesAndScrambledCopies)
{
    TestFolder folder;
    const std::string f = folderOf(folder);
    // 600 characters make three pieces: 255 + 255 + 90, which the raw file check below finds under
    // the keys 1, 2 and 3.
    const std::string text(600, 'n');
    PutNote(f.c_str(), "LONG", text.c_str());
    PutNote(f.c_str(), "EMPTY", "");
    PutNote(f.c_str(), "THIRD", "abc");
    EXPECT_EQ(taken(GetNote(f.c_str(), "LONG")), QByteArray::fromStdString(text));
    EXPECT_EQ(taken(GetNote(f.c_str(), "EMPTY")), QByteArray());
    EXPECT_EQ(taken(GetNote(f.c_str(), "")), QByteArray());
    const QByteArray file = folder.read(QStringLiteral("NoteFile.Dta"));
    EXPECT_TRUE(file.contains("1=" + QByteArray(255, 'n') + "\r\n2=" + QByteArray(255, 'n') + "\r\n3="
        + QByteArray(90, 'n') + "\r\n"));
    // The empty note read back as empty, just as an unnamed one does; only the list shows that it
    // is stored, so it is deleted before the names are compared.
    DeleteNote(f.c_str(), "EMPTY");
    List notes;
    GetAllNotes(f.c_str(), notes.handle);
    EXPECT_EQ(notes.items(), (QList<QByteArray> {"LONG", "THIRD"}));

    // The repeated description must not be added a second time, and the list keeps the order of
    // first entry.
    PutDescription(f.c_str(), "Floor joist");
    PutDescription(f.c_str(), "Bearer");
    PutDescription(f.c_str(), "Floor joist");
    List descriptions;
    GetAllDescriptions(f.c_str(), descriptions.handle);
    EXPECT_EQ(descriptions.items(), (QList<QByteArray> {"Floor joist", "Bearer"}));

    EncryptNoteFile(f.c_str());
    // Holds the content from before THIRD is changed. The scrambled copy is not refreshed by that
    // change, so the rebuilt file must match this older content and not the edited one.
    const QByteArray plain = folder.read(QStringLiteral("NoteFile.Dta"));
    ASSERT_TRUE(folder.exists(QStringLiteral("NoteFile.sys")));
    PutNote(f.c_str(), "THIRD", "changed");
    DeencryptNoteFile(f.c_str()); // an existing working file stays
    EXPECT_EQ(taken(GetNote(f.c_str(), "THIRD")), QByteArray("changed"));
    QFile::remove(folder.file(QStringLiteral("NoteFile.Dta")));
    DeencryptNoteFile(f.c_str());
    EXPECT_EQ(folder.read(QStringLiteral("NoteFile.Dta")), plain);
}

// The text is cut every 255 characters wherever that falls, often at a blank;
// the ini file drops the blanks around a value (and a pair of quotes) when it
// reads it, so such pieces must come back as they went in.
TEST(KelvraCompDataBase, NotesCutAtABlankReadBackUnchanged)
{
    TestFolder folder;
    const std::string f = folderOf(folder);
    // 254 letters and a blank fill the first piece. "restraint " with 244 letters and a blank is
    // again 10 + 244 + 1 = 255, which leaves "x" with its quotes as the whole third piece.
    const std::string words = std::string(254, 'a') + " restraint " + std::string(244, 'b') + " \"x\"";
    const std::string cases[] = {
        words,                                   // pieces ending and starting with a blank
        " lead and trail ",                      // one piece with blanks at both ends
        "\"quoted\"",                            // one piece between quotes
        std::string(255, 'c') + std::string(255, ' ') + "d", // a piece of blanks only
    };
    // All cases share one key, so a shorter note also has to replace the longer one before it: the
    // second text fits in one piece where the first needed three.
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        PutNote(f.c_str(), "NOTE", text.c_str());
        EXPECT_EQ(taken(GetNote(f.c_str(), "NOTE")), QByteArray::fromStdString(text));
    }
}

TEST(KelvraCompDataBase, TimberExportsUseTheOlderFamilysDefaultsAnd8BitText)
{
    TestFolder folder;
    // "Tasmanian Oak – Ash" with a Windows-1252 en dash
    folder.write(QStringLiteral("TimbProp.dta"),
        "[Species List]\r\nTasmanian Oak \x96 Ash=0\r\n[Tasmanian Oak \x96 Ash]\r\nNotes=Caf\xE9 grade\r\n"
        "[Tasmanian Oak \x96 Ash Depth]\r\n140=0\r\n90=0\r\n");
    folder.write(QStringLiteral("ZODURUDIV.IVA"),
        "[Timber]\r\nPine=0\r\n[Pine MGP10]\r\n90x45=1.8,0.3,6.0,0.6,7.2,7.2\r\n");
    const std::string f = folderOf(folder);
    // The same single byte 0x96 as in the file written above; a UTF-8 dash would be three bytes
    // and would not match the section name.
    const char* species = "Tasmanian Oak \x96 Ash";
    EXPECT_TRUE(GetTimberExists(f.c_str(), species));
    EXPECT_TRUE(GetTimberGlueLam(f.c_str(), species)); // the older family's default
    EXPECT_EQ(taken(GetTimberNote(f.c_str(), species)), QByteArray("Caf\xE9 grade"));
    List depths;
    GetTimberDepthList(f.c_str(), species, depths.handle);
    // The file lists 140 before 90, and sorting as text would keep that order, so this expects a
    // numeric sort.
    EXPECT_EQ(depths.items(), (QList<QByteArray> {"90", "140"}));
    List all;
    GetAllTimberSpecies(f.c_str(), all.handle);
    EXPECT_EQ(all.items(), QList<QByteArray> {species});

    double step = 0;
    // 100 mm allowance in the older family: 2400 is within it, one more step
    EXPECT_EQ(GetOrderLength(f.c_str(), "Pine", "MGP10", "90x45", 2350, &step, false, 0), 2700);
    EXPECT_DOUBLE_EQ(step, 0.3);

    // Nothing written to this folder describes a joist, so the expected values are the library's
    // defaults. The struct starts zeroed, which shows that the call filled them in.
    KelvraManufacturedDetails ibeam {};
    LoadISectionProperties(f.c_str(), "Joist", "none", true, &ibeam);
    EXPECT_EQ(ibeam.F_BLS, 53.0);
    EXPECT_EQ(ibeam.InterBearLengthMin, 70);
    KelvraTimberDetails solid {};
    LoadSolidSectionProperties(f.c_str(), species, "F17", 90, 45, false, false, false, &solid);
    EXPECT_STREQ(solid.DepthNF, "1.0 1.0 1.0 1.0 1.0 1.0 1.0 1.0");
    EXPECT_EQ(solid.ESteel, 200000);

    // a missing working file is rebuilt from the scrambled copy in the older family
    folder.write(QStringLiteral("plain.dta"), folder.read(QStringLiteral("TimbProp.dta")));
    EncryptTimberDataFile(f.c_str());
    QFile::remove(folder.file(QStringLiteral("TimbProp.dta")));
    DeencryptTimberDataFile(f.c_str());
    EXPECT_EQ(folder.read(QStringLiteral("TimbProp.dta")), folder.read(QStringLiteral("plain.dta")));
    EXPECT_TRUE(folder.exists(QStringLiteral("ZavuData.dta")));
}

TEST(KelvraCompDataBase, SteelRecordsCrossAsTheirFileBytesAndDamageIsReported)
{
    TestFolder folder;
    const std::string f = folderOf(folder);
    Prompts prompts;
    KelvraDbSetPromptCallback(&Prompts::answer, &prompts);
    ASSERT_TRUE(StoreNewSteelSection(f.c_str(), "Universal Beams", "UB", "Universal Beam"));
    unsigned char record[KelvraSteelRecordSize] = {};
    record[0] = '2';  // "250UB31.4" in 16-bit characters
    const char* name = "250UB31.4";
    // Puts each character in the even byte of a pair; the odd bytes and the end of the name stay
    // zero from the initialiser.
    for (int i = 0; name[i]; ++i)
        record[2 * i] = static_cast<unsigned char>(name[i]);
    record[42] = 0x88; // SD_depth 252 = 1.96875 x 2^7
    record[47] = 0x78;
    ASSERT_TRUE(StoreSteelSizeProperties(f.c_str(), "Universal Beams", record));
    unsigned char back[KelvraSteelRecordSize] = {};
    GetSteelSizeProperties(f.c_str(), "Universal Beams", name, back);
    // The explicit length makes the comparison cover zero bytes too, where a plain C string would
    // stop at the first one. Only bytes are compared; the depth is not checked as a number.
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(back), 676), QByteArray(reinterpret_cast<char*>(record), 676));
    EXPECT_EQ(GetSteelTypeMark(f.c_str(), "Universal Beams"), 1); // UB
    EXPECT_EQ(GetSteelTypeMark(f.c_str(), " "), 15);                // NotDef

    // 500 bytes are fewer than the 676 compared above, so the file can no longer hold a whole
    // record. Reading it must give no sizes, leave the file as it is and prompt once.
    const QByteArray damaged = folder.read(QStringLiteral("UB_Prop.Dta")).left(500);
    folder.write(QStringLiteral("UB_Prop.Dta"), damaged);
    List sizes;
    GetSteelSectionSizes(f.c_str(), "Universal Beams", sizes.handle);
    EXPECT_TRUE(sizes.items().isEmpty());
    EXPECT_EQ(folder.read(QStringLiteral("UB_Prop.Dta")), damaged);
    // An assertion, because first() below needs an entry. The callback was in place from the
    // start, so the count also shows that the earlier calls raised no prompt.
    ASSERT_EQ(prompts.texts.size(), 1);
    EXPECT_TRUE(prompts.texts.first().contains("damaged"));
    // prompts ends with this test, so the library must not keep a pointer to it.
    KelvraDbSetPromptCallback(nullptr, nullptr);
}
