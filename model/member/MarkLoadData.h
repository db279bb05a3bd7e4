#pragma once

#include "core/load/Kelvraatyp.h"

#include <QString>

// What loading and saving the current mark needs of the dynamic load data
// of one load axis (its ".DLD" file). The load engine's TDynamicLoadData is
// reached through an adapter of this interface, so the member data model
// does not depend on the file routines of the load engine.
class MarkLoadData
{
public:
    virtual ~MarkLoadData() = default;

    virtual void ClearData() = 0;
    // The dynamic load data of mark for axis, from the job's file. False
    // when the mark has no record there, or (with lastError() set) when the
    // file cannot be read.
    virtual bool Load(const QString& path, const QString& name, LoadAxis axis, const QString& mark) = 0;
    // Why the last Load could not read the file; empty when it could.
    virtual QString lastError() const { return QString(); }
    virtual bool Save(const QString& path, const QString& name, LoadAxis axis, const QString& mark) = 0;
    // Removes every record of mark from the job's file.
    virtual void DeleteMark(const QString& path, const QString& name, const QString& mark) = 0;
};
