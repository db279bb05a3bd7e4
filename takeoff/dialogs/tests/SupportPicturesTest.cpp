/*
 * Checks the text shown for the bracket at a beam's end, first from plain values in a table, then
 * from an element whose two ends are set differently.
 */
#include "takeoff/dialogs/SupportPictures.h"

#include <gtest/gtest.h>

TEST(SupportPictures, TheBracketLabelOfAnEnd)
{
    using SupportPictures::BracketLabel;
    struct Case {
        bool byOthers;
        TConnectionsByOthers type;
        int bearing;
        bool supplied;
        const char* label;
    };
    // Work by others is decided first: the first row has bearing 2 and still gets its text.
    // Otherwise bearing 0 picks one of the two names by the supplied flag, and 1 and 3 give
    // nothing.
    for (const Case c : {Case{true, EngineeringSpecification, 2, true, "as per engineering details"},
                         Case{true, ArchitecturalDetails, 0, true, "as per architectural details"},
                         Case{true, OtherDescription, 0, true, ""},
                         Case{false, EngineeringSpecification, 0, true, "HB190"},
                         Case{false, EngineeringSpecification, 0, false, "Steel cleat"},
                         Case{false, EngineeringSpecification, 1, true, ""},
                         Case{false, EngineeringSpecification, 3, false, ""}}) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(BracketLabel(c.byOthers, c.type, c.bearing, c.supplied, QStringLiteral("HB190"),
                               QStringLiteral("Steel cleat")),
                  QString::fromLatin1(c.label));
    }
    // a beam's right end reads its own fields
    TElemenData e;
    e.FullBearingLeft = 2;
    e.FullBearingRight = 0;
    e.SupplyBracketRight = true;
    e.HangRight = QStringLiteral("HB240");
    EXPECT_EQ(SupportPictures::ElementBracketLabel(e, false), QStringLiteral("HB240"));
    // Bearing 2 on the left end gives no text.
    EXPECT_EQ(SupportPictures::ElementBracketLabel(e, true), QString());
}
