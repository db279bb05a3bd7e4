#pragma once

#include "dialogs/DesignOutputServices.h"

#include <QMap>

#include <functional>

// Design outputs for the tests of the member results view: headings from a
// table, pages and printouts through the test's own functions; installed
// for its life.
class ScriptedDesignOutputs final : public DesignOutputs {
public:
    ScriptedDesignOutputs() { m_previous = DesignOutputServices::install(this); }
    ~ScriptedDesignOutputs() override { DesignOutputServices::install(m_previous); }
    ScriptedDesignOutputs(const ScriptedDesignOutputs&) = delete;
    ScriptedDesignOutputs& operator=(const ScriptedDesignOutputs&) = delete;

    // [axis][load case] -> heading
    QMap<int, QMap<int, QString>> headings;
    std::function<bool(KXCanvas&, DetailedCalcsRequest&)> pages;
    std::function<bool(TKELVRAPrinter&, const PrintCalcsRequest&)> printout;
    QList<DetailedCalcsRequest> requests;

    QString GetHeading(const TNumKelvraLCBoolArray&, const TNumKelvraLCBoolArray&, int LoadCase, int Axis,
                       const DesignOutputMember&) override
    {
        return headings.value(Axis).value(LoadCase);
    }
    bool PrintDetailedCalcs(KXCanvas& Canvas, KXCanvas&, const DesignOutputMember&,
                            DetailedCalcsRequest& Request) override
    {
        requests.append(Request);
        return pages ? pages(Canvas, Request) : false;
    }
    bool PrintCalcs(TKELVRAPrinter& Printer, KXCanvas&, const DesignOutputMember&,
                    const PrintCalcsRequest& Request) override
    {
        return printout ? printout(Printer, Request) : false;
    }

private:
    DesignOutputs* m_previous = nullptr;
};
