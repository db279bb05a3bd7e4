#include "core/text/SafeFileName.h"

#include <gtest/gtest.h>

TEST(MakeSafeFileName, ReplacesEachPathAndPatternCharacterAndKeepsTheRest)
{
    struct Case {
        const char16_t* name;
        const char16_t* expected;
    };
    const Case cases[] = {
        {u"M1", u"M1"},
        {u"..\\x", u"___x"},
        {u"../../etc/passwd", u"______etc_passwd"},
        {u"a\"b'c*d.e/f:g<h>i?j\\k|l", u"a_b_c_d_e_f_g_h_i_j_k_l"},
        {u"Mark 3 (north) #2 é", u"Mark 3 (north) #2 é"},
        {u"", u""},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(SafeFileName::MakeSafeFileName(name), QString::fromUtf16(c.expected));
    }
}
