// Built with every library of the suite linked whole and every header of
// their static libraries included in one translation unit: a type defined
// twice does not compile and a function defined twice does not link. What
// remains to be seen at run time is checked here.

#include "core/controls/NumEditRules.h"
#include "core/load/KelvraCommonTypes.h"
#include "core/text/EConvertError.h"
#include "model/objects/ZMObject.h"
#include "model/objects/ZMXmlText.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <elf.h>

#include <cstring>
#include <functional>
#include <typeinfo>

namespace {

// True for a mangled name of the suite's own code. Inline functions of Qt
// and of the standard library, which an unoptimised build may leave
// exported, are the same in every library and so harmless.
bool isSuiteSymbol(const QByteArray& mangled)
{
    QByteArray rest = mangled.mid(2); // after "_Z"
    for (const char* special : {"TI", "TS", "TV", "TT", "GV", "Th", "Tv"}) {
        if (rest.startsWith(special)) {
            rest = rest.mid(2);
            break;
        }
    }
    if (rest.startsWith('N'))
        rest = rest.mid(1);
    while (rest.startsWith('K') || rest.startsWith('V') || rest.startsWith('r'))
        rest = rest.mid(1);
    if (rest.startsWith("St") || rest.startsWith("Sa") || rest.startsWith("Sb") || rest.startsWith("Ss"))
        return false;
    qsizetype digits = 0;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9')
        ++digits;
    const QByteArray first = rest.mid(digits, rest.left(digits).toInt());
    return !(first.startsWith('Q') || first.startsWith("Qt") || first.startsWith("__gnu") || first.startsWith("__cxx"));
}

// The C++ (mangled) symbols of the suite's code that a shared library
// defines in its dynamic symbol table; error set when the file is no 64-bit ELF file.
QStringList exportedCxxSymbols(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    const QByteArray bytes = file.readAll();
    auto fits = [&](quint64 offset, quint64 size) { return offset <= quint64(bytes.size()) && size <= quint64(bytes.size()) - offset; };
    Elf64_Ehdr header;
    if (!fits(0, sizeof header) || std::memcmp(bytes.constData(), ELFMAG, SELFMAG) != 0 ||
        bytes[EI_CLASS] != ELFCLASS64) {
        error = QStringLiteral("no 64-bit ELF file");
        return {};
    }
    std::memcpy(&header, bytes.constData(), sizeof header);
    auto section = [&](quint64 index, Elf64_Shdr& s) {
        const quint64 at = header.e_shoff + index * header.e_shentsize;
        if (header.e_shentsize < sizeof s || !fits(at, sizeof s))
            return false;
        std::memcpy(&s, bytes.constData() + at, sizeof s);
        return true;
    };
    QStringList found;
    for (quint64 i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr symbols;
        Elf64_Shdr names;
        if (!section(i, symbols) || symbols.sh_type != SHT_DYNSYM || !section(symbols.sh_link, names) ||
            !fits(symbols.sh_offset, symbols.sh_size) || !fits(names.sh_offset, names.sh_size)) {
            continue;
        }
        for (quint64 at = 0; at + sizeof(Elf64_Sym) <= symbols.sh_size; at += sizeof(Elf64_Sym)) {
            Elf64_Sym sym;
            std::memcpy(&sym, bytes.constData() + symbols.sh_offset + at, sizeof sym);
            if (sym.st_shndx == SHN_UNDEF || sym.st_name >= names.sh_size)
                continue;
            const char* name = bytes.constData() + names.sh_offset + sym.st_name;
            const QByteArray text(name, qstrnlen(name, names.sh_size - sym.st_name));
            if (text.startsWith("_Z") && isSuiteSymbol(text))
                found.append(QString::fromLatin1(text));
        }
    }
    return found;
}

} // namespace

TEST(SuiteLink, MangledNamesOfTheSuiteAreToldFromQtAndStd)
{
    struct Case { const char* name; bool suite; };
    const Case cases[] = {
        {"_ZN7QString5clearEv", false},         {"_ZNK7QString4sizeEv", false},
        {"_ZNSt6vectorIiSaIiEE9push_backEOi", false}, {"_ZSt4moveIRiEONSt16remove_referenceIT_E4typeEOS2_", false},
        {"_ZTI13EConvertError", true},          {"_ZN13EConvertErrorC1ERK7QString", true},
        {"_ZNK13EConvertError7messageEv", true}, {"_ZN16KelvraCompString11Str_to_RealERK7QString", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isSuiteSymbol(c.name), c.suite);
    }
}

TEST(SuiteLink, EveryLayerRaisesTheOneConversionError)
{
    const std::function<void()> throwers[] = {
        [] {
            NumEditRules rules;
            rules.format = KXNum_Real;
            rules.valueReal(QStringLiteral("x1"));
        },
        [] { ZMXmlText::textToReal(QStringLiteral("x1")); },
    };
    for (const auto& raise : throwers) {
        try {
            raise();
            ADD_FAILURE() << "no error raised";
        } catch (const EConvertError& e) {
            EXPECT_EQ(typeid(e), typeid(EConvertError));
            EXPECT_TRUE(e.message().contains(QStringLiteral("x1"))) << e.what();
        }
    }
}

TEST(SuiteLink, ObjectExtentsAreTheCoreRecords)
{
    const ZMObjectClass object;
    const TDoubleRect rect = object.GetBoundingRect();
    const TDoubleVolume volume = object.GetBoundingVolume();
    EXPECT_EQ(rect, (TDoubleRect{.top = -100000, .left = 100000, .bottom = 100000, .right = -100000}));
    EXPECT_EQ(volume, (TDoubleVolume{.top = -100000, .left = 100000, .front = -100000, .bottom = 100000,
                                     .right = -100000, .back = 100000}));
}

TEST(SuiteLink, OlderFamilyLibrariesLoadSideBySideAndKeepTheirCxxInside)
{
    const QStringList libraries = QString::fromUtf8(LUMORA_SHARED_LIBRARIES).split(u'|', Qt::SkipEmptyParts);
    ASSERT_FALSE(libraries.isEmpty());
    std::vector<void*> handles;
    for (const QString& path : libraries) {
        SCOPED_TRACE(path.toStdString());
        // a C++ symbol exported by one library would take the place of the
        // same symbol of another, or of this program, once both are loaded
        QString error;
        const QStringList cxx = exportedCxxSymbols(path, error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        EXPECT_TRUE(cxx.isEmpty()) << cxx.mid(0, 10).join(u' ').toStdString();
        void* handle = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_GLOBAL);
        EXPECT_NE(handle, nullptr) << dlerror();
        if (handle) {
            EXPECT_EQ(dlsym(handle, "_ZTI13EConvertError"), nullptr);
            handles.push_back(handle);
        }
    }
    // the program's own conversion error is still the one caught
    try {
        ZMXmlText::textToInt(QStringLiteral("1.5"));
        ADD_FAILURE() << "no error raised";
    } catch (const EConvertError&) {
    }
    for (void* handle : handles)
        dlclose(handle);
}

namespace {

// The loaded library of that file name among the suite's shared libraries.
void* openLibrary(const QString& fileName)
{
    for (const QString& path : QString::fromUtf8(LUMORA_SHARED_LIBRARIES).split(u'|', Qt::SkipEmptyParts))
        if (path.endsWith(u'/' + fileName))
            return dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    return nullptr;
}

template<typename F>
F* symbol(void* handle, const char* name)
{
    void* s = handle ? dlsym(handle, name) : nullptr;
    EXPECT_NE(s, nullptr) << name;
    return reinterpret_cast<F*>(s);
}

struct LocRec {
    int TopX, TopY, BotX, BotY, tab;
};

} // namespace

// The exports of the I-joist output, design dialogs and connection
// schedule libraries, called as an older host calls them: with nothing to
// work on each says so and raises nothing.
TEST(SuiteLink, OlderCompanionLibrariesExportsAnswerWithoutWork)
{
    void* spanza = openLibrary(QStringLiteral("libLumoraSpanzaOutPut.so"));
    void* design = openLibrary(QStringLiteral("libLumoraDesignDialogs.so"));
    void* brivane = openLibrary(QStringLiteral("libBrivane.so"));
    ASSERT_NE(spanza, nullptr);
    ASSERT_NE(design, nullptr);
    ASSERT_NE(brivane, nullptr);

    symbol<void(void*, void*)>(spanza, "LumoraSpanzaOutPutSetPromptCallback")(nullptr, nullptr);
    symbol<void(const void*, void*, LocRec, const char*, bool)>(spanza, "DrawPicture")(nullptr, nullptr,
                                                                                        LocRec{0, 0, 10, 10, 0},
                                                                                        "missing.dxf", true);
    using Selected = bool(bool, bool, bool, bool, bool, bool, const void*, LocRec*, char, const char*, void*,
                          const void*, void*, void*, void*, int, const void*, LocRec*);
    LocRec layout{};
    EXPECT_FALSE(symbol<Selected>(spanza, "PrintSelectedSchedule")(true, false, false, false, false, false, nullptr,
                                                                   &layout, 'S', "", nullptr, nullptr, nullptr,
                                                                   nullptr, nullptr, 0, nullptr, nullptr));
    using Schedule = bool(const void*, const void*, void*, void*, const char*, const char*, void*, const void*,
                          const void*);
    EXPECT_FALSE(symbol<Schedule>(spanza, "PrintPZJoistSchedule")(nullptr, nullptr, nullptr, nullptr, "", "",
                                                                  nullptr, nullptr, nullptr));
    void* details = symbol<void*()>(spanza, "SpanzaDetailsCreate")();
    EXPECT_NE(details, nullptr);
    EXPECT_TRUE(symbol<bool(void*, bool, bool, bool, bool, const char*)>(spanza, "SpanzaDetailsLoad")(
        details, true, false, false, false, "/nonexistent/"));
    EXPECT_EQ(symbol<int(const void*)>(spanza, "SpanzaDetailsCount")(details), 0);
    symbol<void(void*)>(spanza, "SpanzaDetailsFree")(details);

    symbol<void(void*, void*)>(design, "LumoraDesignDialogsSetPromptCallback")(nullptr, nullptr);
    symbol<void(char*)>(design, "LumoraDesignDialogsFreeString")(nullptr);
    char* timber = nullptr;
    char* size = nullptr;
    // no widget application in this program: nothing is shown
    EXPECT_FALSE((symbol<bool(const void*, const char*, const char*, const void*, const void*, int, char**, char**)>(
        design, "ShowSelectCalculatedMemberDlg")(nullptr, "", "", nullptr, nullptr, 3600, &timber, &size)));
    EXPECT_EQ(timber, nullptr);

    symbol<void(void*, void*)>(brivane, "BrivaneSetPromptCallback")(nullptr, nullptr);
    int width = -1, height = -1;
    EXPECT_FALSE((symbol<bool(const void*, const void*, int*, int, const void*, const void*, void*, const char*,
                              const char*, const void*, char, int*)>(brivane, "PrintConnectionSchedule")(
        nullptr, nullptr, &height, 0, nullptr, nullptr, nullptr, "", "", nullptr, 'S', &width)));

    dlclose(spanza);
    dlclose(design);
    dlclose(brivane);
}
