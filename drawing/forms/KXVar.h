#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class TKXWriter;
class TKXReader;

// A named report variable with a value and a description, in a tree whose
// paths join the names with ".". A variable owns its children; freeing it
// frees the subtree and takes it out of its parent first. Names compare
// with the letters a to z folded to upper case, nothing else.
class TKXVar {
public:
    explicit TKXVar(TKXVar* AParent = nullptr);
    TKXVar(const QString& NewName, TKXVar* AParent);
    ~TKXVar();
    TKXVar(const TKXVar&) = delete;
    TKXVar& operator=(const TKXVar&) = delete;

    QString Name() const { return _Name; }
    // Refuses (with the message shown) a name holding a blank, ".", "(",
    // ")", "[", "]" or "$"; the name then stays.
    bool SetName(const QString& Value);
    QString GetFullPath() const;
    QString FullPath() const { return GetFullPath(); }
    QString Description() const { return _Description; }
    void setDescription(const QString& d) { _Description = d; }
    // An invalid variant: nobody set a value.
    QVariant Value() const { return _Value; }
    void setValue(const QVariant& v) { _Value = v; }
    TKXVar* Parent() const { return _Parent; }
    void SetParent(TKXVar* AParent) { _Parent = AParent; }

    void AddChild(TKXVar* AChild);
    TKXVar* RemoveChild(TKXVar* AChild);
    void DeleteAllChildren();
    int GetChildCount() const { return static_cast<int>(_ChildList.size()); }
    TKXVar* GetChild(int Index) const;

    TKXVar* FindChild(const QString& AName) const;
    TKXVar* FindChildPath(const QString& AName) const;
    bool FindClosestChild(const QString& APath, QString& ARemainder, const TKXVar*& AClosest) const;
    TKXVar* CreateChildPath(const QString& AChildPath);
    TKXVar* CreateChild(const QString& AChildPath, const QVariant& AValue, const QString& ADescription);
    TKXVar* CreateChild(const QString& AChildPath);
    // The empty text is stored as one blank, so a variable set here never
    // holds the empty text.
    TKXVar* SetValue(const QString& AChildPath, const QVariant& AValue, bool AAutoCreate);

    // The variable's own record: name, value, description.
    void Write(TKXWriter& AWriter) const;
    void Read(TKXReader& AReader);

    static const QString InvalidNameMessage;

private:
    void Init(const QString& NewName, TKXVar* AParent);

    QString _Name;
    QString _Description;
    QVariant _Value;
    TKXVar* _Parent = nullptr;
    QList<TKXVar*> _ChildList;
};

namespace KXVar {
// The one tree of the program run, named "RootNode".
TKXVar* GlobalRootVar();
// Front component of a dotted path; the path keeps what follows the first ".".
QString PopFrontChild(QString& APath);
// Upper case of the letters a to z only.
QString UpperAscii(const QString& text);
bool IsValidName(const QString& name);
// A subtree in pre-order: name, value, description, child count, children.
void WriteTKXVars(TKXWriter& AWriter, const TKXVar* AVar);
// Replaces AVar's children, name, value and description by the stored
// subtree. A damaged stream raises TKXReadError; the children read whole
// before it stay.
void ReadTKXVars(TKXReader& AReader, TKXVar* AVar);
// Nesting beyond this is a damaged stream, not a deeper stack.
inline constexpr int MaxDepth = 256;
} // namespace KXVar
