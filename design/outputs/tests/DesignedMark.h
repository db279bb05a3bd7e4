#pragma once

// A mark of a shipped member model designed as the design program designs
// it, for the printout tests.

#include "engine/mark/MasterMark.h"
#include "engine/mark/VanrCalculateMark.h"
#include "design/outputs/tests/CalculatedMember.h"
#include "design/tests/ModelOwnSizes.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A mark of the shipped model designed as the design program designs it:
// the model's defaults, the sizes a user keeps from it, the dead and live
// loads of the mark and the design method asked for.
struct DesignedMark {
    TestFolder folder;
    TDesignData D;
    TKelvracompData K;
    TKelvraCompCalcData calc;
    TTimberProp timber;
    std::unique_ptr<TKelvraSystemData> settings;
    TSystemData system;

    // Adjust changes the mark as a user would before it is designed.
    testing::AssertionResult design(const QString& model, double deadLoad, double liveLoad, bool limitState,
                                    const std::function<void(TDesignRecord&)>& Adjust = {})
    {
        D.InitDesignRecord();
        D.PutMark(QStringLiteral("M1"));
        D.PutMasterMark(model);
        if (!DesignCalc::LoadMasterMark(mct_Australia, shippedData(), model, K, true, D))
            return testing::AssertionFailure() << "the model does not load";
        TDesignRecord R = withModelsOwnSizes(D.GetDesignDataRecord(), K);
        R.DesignCapacity = 100;
        if (Adjust)
            Adjust(R);
        D.PutDesignDataRecord(R);
        D.PutLoadValues(1, deadLoad);
        D.PutLoadValues(2, liveLoad);
        K.PutDesignInLimitState(limitState);
        settings = std::make_unique<TKelvraSystemData>(folder.path() + u'/');
        DesignCalc::VanrCalculateInputs in;
        in.SystemPath = shippedData();
        bool tooMany = false;
        ScriptedPrompts prompts;
        if (!DesignCalc::VanrCalculateMark(in, D, K, &timber, &calc, tooMany))
            return testing::AssertionFailure() << prompts.texts().join(u'|').toStdString();
        return testing::AssertionSuccess();
    }
};

// The detailed calculation pages of a designed mark to print.
inline CalcsPrinting printingOf(DesignedMark& m, const KelvraResults2::TMemberPages* pages = nullptr)
{
    return printingOf(m.K, m.calc, m.settings.get(), m.system, m.timber, m.folder.path(), pages);
}
