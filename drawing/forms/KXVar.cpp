/*
 * Keeps report variables in a tree and moves that tree to and from a stream. The finding and
 * creating methods cut a dotted path front first with PopFrontChild and go down one name at a time
 * through FindChild. AddChild and RemoveChild change a child's parent pointer and the parent's
 * list together, and the destructor relies on the two agreeing. WriteTKXVars and readSubtree
 * mirror each other, so a change to the stored form has to be made on both sides.
 */
#include "drawing/forms/KXVar.h"

#include "core/controls/PromptHandler.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "drawing/kit/KXMath.h"

#include <memory>

const QString TKXVar::InvalidNameMessage =
    QStringLiteral("The name of a variable should not contain any spaces or periods ('.')");

namespace {
const QString Placeholder = QStringLiteral("UNINITIALISED");
const QString ForbiddenInNames = QStringLiteral(" .()[]$");

void readSubtree(TKXReader& reader, TKXVar* var, int depth)
{
    // The caller's variable has depth 0, so depth 256 is still read and depth 257 throws before
    // its record is touched.
    if (depth > KXVar::MaxDepth)
        throw TKXReadError(QStringLiteral("Report variables nested more than %1 deep").arg(KXVar::MaxDepth));
    // Read asserts that the variable has no children, so the old ones go first.
    var->DeleteAllChildren();
    var->Read(reader);
    const qint32 count = reader.ReadInteger();
    // a short stream ends the loop with a read error, whatever the count says
    for (qint32 i = 0; i < count; ++i) {
        // The child is read while detached, because Read asserts that there is no parent. If its
        // subtree throws, the unique_ptr frees it; after release the tree owns it.
        auto child = std::make_unique<TKXVar>();
        readSubtree(reader, child.get(), depth + 1);
        var->AddChild(child.release());
    }
}
} // namespace

namespace KXVar {

TKXVar* GlobalRootVar()
{
    static TKXVar root(QStringLiteral("RootNode"), nullptr);
    return &root;
}

// "A.B.C" gives "A" and leaves "B.C"; "A" gives "A" and leaves the path empty, which ends the walk
// in CreateChildPath.
QString PopFrontChild(QString& APath)
{
    const qsizetype p = APath.indexOf(QLatin1Char('.'));
    if (p < 0) {
        QString front = APath;
        APath.clear();
        return front;
    }
    QString front = APath.left(p);
    APath = APath.mid(p + 1);
    return front;
}

QString UpperAscii(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return out;
}

bool IsValidName(const QString& name)
{
    for (QChar c : name)
        if (ForbiddenInNames.contains(c))
            return false;
    return true;
}

void WriteTKXVars(TKXWriter& AWriter, const TKXVar* AVar)
{
    AVar->Write(AWriter);
    // The count tells readSubtree how many subtrees follow: a root with one leaf is stored as root
    // record, 1, leaf record, 0.
    AWriter.WriteInteger(AVar->GetChildCount());
    for (int i = 0; i < AVar->GetChildCount(); ++i)
        WriteTKXVars(AWriter, AVar->GetChild(i));
}

void ReadTKXVars(TKXReader& AReader, TKXVar* AVar)
{
    readSubtree(AReader, AVar, 0);
}

} // namespace KXVar

TKXVar::TKXVar(TKXVar* AParent)
{
    Init(Placeholder, AParent);
}

TKXVar::TKXVar(const QString& NewName, TKXVar* AParent)
{
    Init(NewName, AParent);
}

// A parent given here becomes the owner and will delete the variable, so a variable made with a
// parent must come from new.
void TKXVar::Init(const QString& NewName, TKXVar* AParent)
{
    _Name = NewName;
    if (AParent)
        AParent->AddChild(this);
}

TKXVar::~TKXVar()
{
    // Children go while _ChildList still exists, as the destructor of each one calls RemoveChild
    // on this object.
    DeleteAllChildren();
    if (_Parent)
        _Parent->RemoveChild(this);
}

bool TKXVar::SetName(const QString& Value)
{
    if (!KXVar::IsValidName(Value)) {
        PromptRequest request;
        request.type = mtError;
        request.text = InvalidNameMessage;
        showPrompt(request);
        return false;
    }
    _Name = Value;
    return true;
}

// The top variable's name is left out, so the result can be given to FindChildPath on that top:
// CompType below FrontPageData below RootNode gives "FrontPageData.CompType". The top itself gives
// an empty path.
QString TKXVar::GetFullPath() const
{
    if (!_Parent)
        return QString();
    QString path = _Name;
    for (const TKXVar* v = _Parent; v->_Parent; v = v->_Parent)
        path = v->_Name + QLatin1Char('.') + path;
    return path;
}

// Also moves a variable from another parent. Adding a child again to its own parent puts it last.
void TKXVar::AddChild(TKXVar* AChild)
{
    KXMath::kxAssert(AChild != nullptr, "Assertion failure");
    if (AChild->_Parent)
        AChild->_Parent->RemoveChild(AChild);
    KXMath::kxAssert(AChild->_Parent == nullptr, "Assertion failure");
    _ChildList.append(AChild);
    AChild->_Parent = this;
}

// Frees nothing: the caller owns the result. Call it on the child's own parent, since the child's
// pointer is cleared even if this list does not hold it.
TKXVar* TKXVar::RemoveChild(TKXVar* AChild)
{
    KXMath::kxAssert(AChild != nullptr, "Assertion failure");
    _ChildList.removeOne(AChild);
    AChild->_Parent = nullptr;
    return AChild;
}

void TKXVar::DeleteAllChildren()
{
    while (!_ChildList.isEmpty())
        delete _ChildList.last(); // leaves the list through its destructor
}

TKXVar* TKXVar::GetChild(int Index) const
{
    KXMath::kxAssert(Index >= 0 && Index < _ChildList.size(), "Assertion failure");
    return _ChildList.at(Index);
}

// With equal names the first in list order wins.
TKXVar* TKXVar::FindChild(const QString& AName) const
{
    const QString wanted = KXVar::UpperAscii(AName);
    for (TKXVar* child : _ChildList)
        if (KXVar::UpperAscii(child->_Name) == wanted)
            return child;
    return nullptr;
}

// If only A exists, "A.B.C" returns false with A as AClosest and "B.C" as ARemainder. If the first
// name is already missing, AClosest is this variable and ARemainder the whole path.
bool TKXVar::FindClosestChild(const QString& APath, QString& ARemainder, const TKXVar*& AClosest) const
{
    const TKXVar* at = this;
    QString path = APath;
    for (;;) {
        ARemainder.clear();
        QString rest = path;
        const QString front = KXVar::PopFrontChild(rest);
        const TKXVar* child = at->FindChild(front);
        if (!child) {
            ARemainder = path;
            AClosest = at;
            return false;
        }
        if (rest.isEmpty()) {
            AClosest = child;
            return true;
        }
        at = child;
        path = rest;
    }
}

TKXVar* TKXVar::FindChildPath(const QString& AName) const
{
    QString remainder;
    const TKXVar* closest = nullptr;
    return FindClosestChild(AName, remainder, closest) ? const_cast<TKXVar*>(closest) : nullptr;
}

// Existing steps are reused and keep their spelling; missing ones are created. An empty path
// returns this variable.
TKXVar* TKXVar::CreateChildPath(const QString& AChildPath)
{
    TKXVar* at = this;
    QString path = AChildPath;
    while (!path.isEmpty()) {
        const QString front = KXVar::PopFrontChild(path);
        TKXVar* child = at->FindChild(front);
        if (!child)
            child = new TKXVar(front, at);
        at = child;
    }
    return at;
}

// Overwrites value and description if the variable already exists.
TKXVar* TKXVar::CreateChild(const QString& AChildPath, const QVariant& AValue, const QString& ADescription)
{
    TKXVar* v = CreateChildPath(AChildPath);
    v->_Value = AValue;
    v->_Description = ADescription;
    return v;
}

TKXVar* TKXVar::CreateChild(const QString& AChildPath)
{
    return CreateChild(AChildPath, QString(QLatin1String("")), QString());
}

TKXVar* TKXVar::SetValue(const QString& AChildPath, const QVariant& AValue, bool AAutoCreate)
{
    TKXVar* v = AAutoCreate ? CreateChildPath(AChildPath) : FindChildPath(AChildPath);
    KXMath::kxAssert(v != nullptr, "Assertion failure");
    // only a text value can equal the empty text
    const bool empty = AValue.typeId() == QMetaType::QString && AValue.toString().isEmpty();
    v->_Value = empty ? QVariant(QStringLiteral(" ")) : AValue;
    return v;
}

void TKXVar::Write(TKXWriter& AWriter) const
{
    AWriter.WriteString(_Name);
    AWriter.WriteVariant(_Value);
    AWriter.WriteString(_Description);
}

void TKXVar::Read(TKXReader& AReader)
{
    KXMath::kxAssert(_ChildList.isEmpty() && _Parent == nullptr, "Assertion failure");
    // All three parts are read before the first is assigned, so a read error leaves the record
    // unchanged. The order must match Write.
    const QString name = AReader.ReadString();
    const QVariant value = AReader.ReadVariant();
    const QString description = AReader.ReadString();
    _Name = name;
    _Value = value;
    _Description = description;
}
