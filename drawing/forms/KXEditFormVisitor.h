#pragma once

class TKXEditFormItem;
class TKXEditFormGroup;
class TKXEditFormField;
class TKXEditFormReportTable;
class TKXEditFormReportTableSource;
class QString;

// Walks an item tree: a group's Accept visits its children in order, so a
// visitor that overrides only the item form reaches every item of nested
// groups and layers.
class TKXEditFormItemVisitor {
public:
    virtual ~TKXEditFormItemVisitor() = default;
    virtual void Apply(TKXEditFormItem& AItem);
    virtual void Apply(TKXEditFormGroup& AGroup);
};

// Sets every field and report table to the design view (names) or the data
// view (values); each is refreshed even when its view stays.
class TKXEditFormFieldUpdateVisitor : public TKXEditFormItemVisitor {
public:
    explicit TKXEditFormFieldUpdateVisitor(bool AShowFieldName) : ShowFieldName(AShowFieldName) {}
    using TKXEditFormItemVisitor::Apply;
    void Apply(TKXEditFormItem& AItem) override;
    virtual void Apply(TKXEditFormField& AItem);
    virtual void Apply(TKXEditFormReportTable& AItem);

    bool ShowFieldName;
};

// The registered report sources of an editor, by exact name.
class KXReportSourceLookup {
public:
    virtual ~KXReportSourceLookup() = default;
    virtual TKXEditFormReportTableSource* GetReportSource(const QString& AName) const = 0;
};

// Attaches report tables without a source to the registered source of
// their name, or refreshes their message when there is none.
class TKXEditFormFieldUpdateReportSource : public TKXEditFormItemVisitor {
public:
    explicit TKXEditFormFieldUpdateReportSource(const KXReportSourceLookup& AEditFormBox) : EditFormBox(AEditFormBox) {}
    using TKXEditFormItemVisitor::Apply;
    void Apply(TKXEditFormItem& AItem) override;

    const KXReportSourceLookup& EditFormBox;
};
