/*
 * Checks a tree of named variables: lookup and creation by dotted path, renaming, moving between
 * parents, and streaming. The tests build small trees on a local root, and the children hang from
 * it by pointer. The streaming tests assemble the expected bytes by hand with str, int8 and nil,
 * so a change to the stored format shows up even if writer and reader change together. Damaged
 * input must raise an error, while children already read in full stay in the tree.
 */
#include "drawing/forms/KXVar.h"

#include "ValueStreamListing.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "drawing/kit/KXMath.h"
#include "testsupport/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

// The encoding, byte for byte: short texts, 8-bit integers, no value.
QByteArray str(const char* s)
{
    const QByteArray b(s);
    // Empty text has its own form, a tag and four zero bytes. The explicit 5 is needed because the
    // literal contains zero bytes, at which a plain C string would end.
    if (b.isEmpty())
        return QByteArray("\x12\0\0\0\0", 5);
    // The length takes one byte, so this helper suits texts of up to 255 bytes.
    return QByteArray(1, '\x06') + char(b.size()) + b;
}
QByteArray int8(int v) { return QByteArray(1, '\x02') + char(v); }
const QByteArray nil(1, '\x0d');

} // namespace

TEST(KXVar, PathsLookUpWithAsciiCaseFoldingAndCreateMissingComponents)
{
    TKXVar root(QStringLiteral("Root"), nullptr);
    TKXVar* name = root.CreateChildPath(QStringLiteral("FrontPageData.CertifiedBy.Name"));
    TKXVar* accented = root.CreateChildPath(QStringLiteral("Client.Société"));
    struct Case { const char* path; TKXVar* expected; };
    // Only ASCII letters match across case: SOCIéTé finds Société because its accented letters are
    // unchanged. An empty path finds nothing, not the root.
    const Case cases[] = {
        {"frontpagedata.CERTIFIEDBY.name", name},
        {"FrontPageData.CertifiedBy.Name", name},
        {"Client.SOCIÉTÉ", nullptr},           // é is not folded to É
        {"Client.SOCIéTé", accented},
        {"Client.SOCIETE", nullptr},
        {"FrontPageData.Missing", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The paths are decoded as UTF-8 because an accented letter takes two bytes there; Latin-1
        // would turn it into two characters.
        EXPECT_EQ(root.FindChildPath(QString::fromUtf8(c.path)), c.expected);
    }
    EXPECT_EQ(name->GetFullPath(), QStringLiteral("FrontPageData.CertifiedBy.Name"));
    EXPECT_EQ(root.FindChild(QStringLiteral("frontpagedata"))->GetFullPath(), QStringLiteral("FrontPageData"));
    // Full paths leave out the root's name, so the root's own path is empty and a path can be
    // handed back to FindChildPath on the root.
    EXPECT_EQ(root.GetFullPath(), QString());
    // Creating a path gives its nodes no value at all, which differs from holding an empty text.
    EXPECT_FALSE(name->Value().isValid());

    QString remainder;
    const TKXVar* closest = nullptr;
    // On failure the search still reports how far it got: the deepest node that matched and the
    // part of the path left over.
    EXPECT_FALSE(root.FindClosestChild(QStringLiteral("FrontPageData.B"), remainder, closest));
    EXPECT_EQ(remainder, QStringLiteral("B"));
    EXPECT_EQ(closest, root.FindChild(QStringLiteral("FrontPageData")));

    // an empty component is a name like any other; a trailing stop adds nothing
    TKXVar* b = root.CreateChildPath(QStringLiteral("A..B"));
    TKXVar* a = root.FindChild(QStringLiteral("A"));
    // Two stops in a row give A one child with an empty name, and B hangs below that child.
    ASSERT_EQ(a->GetChildCount(), 1);
    EXPECT_EQ(a->GetChild(0)->Name(), QString());
    EXPECT_EQ(b->Parent(), a->GetChild(0));
    EXPECT_EQ(root.FindChildPath(QStringLiteral("A..B")), b);
    EXPECT_EQ(root.CreateChildPath(QStringLiteral("A.")), a);
    // Creating with an empty path returns the starting node, whereas FindChildPath returns null
    // for it.
    EXPECT_EQ(root.CreateChildPath(QString()), &root);
}

TEST(KXVar, SetValueStoresABlankForTheEmptyTextCreateChildClears)
{
    TKXVar root(QStringLiteral("Root"), nullptr);
    EXPECT_EQ(root.SetValue(QStringLiteral("Job.Number"), QStringLiteral(""), true)->Value(), QVariant(QStringLiteral(" ")));
    EXPECT_EQ(root.SetValue(QStringLiteral("Job.Number"), QStringLiteral("J12"), true)->Value(), QVariant(QStringLiteral("J12")));
    TKXVar* v = root.CreateChild(QStringLiteral("Job.Number"), QStringLiteral("x"), QStringLiteral("desc"));
    EXPECT_EQ(v->Description(), QStringLiteral("desc"));
    // The existing node is reused despite the different case, but the omitted arguments still
    // overwrite it: "x" and "desc" become empty texts.
    EXPECT_EQ(root.CreateChild(QStringLiteral("job.number")), v);
    EXPECT_EQ(v->Value(), QVariant(QString(QLatin1String(""))));
    EXPECT_EQ(v->Description(), QString());
    // With false as the last argument a missing path is not created and the call throws.
    EXPECT_THROW(root.SetValue(QStringLiteral("Nowhere"), QStringLiteral("1"), false), KXAssertionError);
}

TEST(KXVar, SetNameRefusesSeparatorsWithItsMessage)
{
    ScriptedPrompts prompts;
    TKXVar v(QStringLiteral("Old"), nullptr);
    for (const char* bad : {"Company Name", "a.b", "f(x)", "[1]", "$x", "x)", "y]"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(v.SetName(QString::fromLatin1(bad)));
        EXPECT_EQ(v.Name(), QStringLiteral("Old"));
    }
    // One prompt for each refused name. The same message serves brackets and dollar signs as well
    // as spaces and periods.
    EXPECT_EQ(prompts.asked().size(), 7);
    EXPECT_EQ(prompts.texts().first(), TKXVar::InvalidNameMessage);
    EXPECT_EQ(TKXVar::InvalidNameMessage,
              QStringLiteral("The name of a variable should not contain any spaces or periods ('.')"));
    EXPECT_TRUE(v.SetName(QStringLiteral("New_Name")));
    EXPECT_EQ(v.Name(), QStringLiteral("New_Name"));
}

TEST(KXVar, ChildrenMoveBetweenParentsAndLeaveWhenFreed)
{
    TKXVar first(QStringLiteral("First"), nullptr);
    TKXVar second(QStringLiteral("Second"), nullptr);
    TKXVar* child = new TKXVar(QStringLiteral("C"), &first);
    // Adding the child to a second parent must also take it off the first, or both would list the
    // same pointer.
    second.AddChild(child);
    EXPECT_EQ(first.GetChildCount(), 0);
    EXPECT_EQ(second.GetChild(0), child);
    EXPECT_EQ(child->Parent(), &second);
    EXPECT_EQ(child->GetFullPath(), QStringLiteral("C"));
    // A freed child has to remove itself from its parent, which would otherwise keep a dangling
    // pointer.
    delete child;
    EXPECT_EQ(second.GetChildCount(), 0);
    EXPECT_EQ(TKXVar().Name(), QStringLiteral("UNINITIALISED"));
    EXPECT_EQ(KXVar::GlobalRootVar()->Name(), QStringLiteral("RootNode"));
    // Repeated calls return the same object, so the global tree is shared by all callers.
    EXPECT_EQ(KXVar::GlobalRootVar(), KXVar::GlobalRootVar());
}

TEST(KXVar, TreeStreamsInPreOrderByteForByteAndReadsBack)
{
    TKXVar root(QStringLiteral("RootNode"), nullptr);
    TKXVar* a = root.CreateChild(QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("first"));
    root.CreateChildPath(QStringLiteral("A.B"));           // no value
    root.CreateChild(QStringLiteral("C"));                  // the empty text
    QByteArray bytes;
    {
        // The inner block ends the writer's life before the bytes are examined.
        TKXWriter w(&bytes);
        KXVar::WriteTKXVars(w, &root);
    }
    // A node is written as name, value, description and child count, followed by its children. B
    // therefore comes between A and C, and the counts 2, 1, 0, 0 are enough to rebuild the tree.
    const QByteArray expected = str("RootNode") + nil + str("") + int8(2)
                              + str("A") + str("1") + str("first") + int8(1)
                              + str("B") + nil + str("") + int8(0)
                              + str("C") + str("") + str("") + int8(0);
    EXPECT_EQ(bytes.toHex(' '), expected.toHex(' '));
    EXPECT_EQ(listValueStream(bytes),
              QStringList({"string [RootNode]", "nil", "string []", "integer 2",
                           "string [A]", "string [1]", "string [first]", "integer 1",
                           "string [B]", "nil", "string []", "integer 0",
                           "string [C]", "string []", "string []", "integer 0"}));

    TKXVar back(QStringLiteral("Other"), nullptr);
    // Reading replaces what the target held: this branch must be gone afterwards, and the name
    // Other gives way to the one in the stream.
    back.CreateChildPath(QStringLiteral("Stale.Branch"));
    TKXReader r(bytes);
    KXVar::ReadTKXVars(r, &back);
    EXPECT_EQ(back.Name(), QStringLiteral("RootNode"));
    ASSERT_EQ(back.GetChildCount(), 2);
    const TKXVar* ba = back.GetChild(0);
    EXPECT_EQ(ba->Name(), a->Name());
    EXPECT_EQ(ba->Value(), QVariant(QStringLiteral("1")));
    EXPECT_EQ(ba->Description(), QStringLiteral("first"));
    // B's missing value and C's empty text must stay distinct after the round trip.
    EXPECT_FALSE(back.FindChildPath(QStringLiteral("A.B"))->Value().isValid());
    EXPECT_EQ(back.GetChild(1)->Value(), QVariant(QString(QLatin1String(""))));
    EXPECT_EQ(back.FindChildPath(QStringLiteral("Stale")), nullptr);
}

TEST(KXVar, DamagedStreamsRaiseAndKeepWholeChildren)
{
    // The root announces two children but just A follows, so reading fails at the second with A
    // already complete.
    const QByteArray good = str("R") + nil + str("") + int8(2) + str("A") + nil + str("") + int8(0);
    struct Case { const char* what; QByteArray bytes; int childrenKept; };
    const Case cases[] = {
        {"second child missing", good, 1},
        {"count where a text belongs", str("R") + nil + int8(1) + int8(0), 0},
        {"huge child count", str("R") + nil + str("") + QByteArray("\x04\xff\xff\xff\x7f", 5), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TKXVar root(QStringLiteral("Root"), nullptr);
        TKXReader r(c.bytes);
        EXPECT_THROW(KXVar::ReadTKXVars(r, &root), TKXReadError);
        EXPECT_EQ(root.GetChildCount(), c.childrenKept);
    }
    // nesting deeper than the bound is refused, not followed down the stack
    QByteArray deep;
    // The loop runs from 0 to MaxDepth + 1 inclusive, giving MaxDepth + 2 nodes that each announce
    // one child. A bound of 3 would give 5 nested nodes.
    for (int i = 0; i <= KXVar::MaxDepth + 1; ++i)
        deep += str("N") + nil + str("") + int8(1);
    TKXVar root(QStringLiteral("Root"), nullptr);
    TKXReader r(deep);
    EXPECT_THROW(KXVar::ReadTKXVars(r, &root), TKXReadError);
}
