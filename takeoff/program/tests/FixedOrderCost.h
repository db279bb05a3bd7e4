#pragma once

#include "dialogs/TakeoffDialogServices.h"

#include <optional>

// The job's total cost without a window to print the order on: installed
// while it lives, the cost it gives is 1234.5.
class FixedCost final : public TakeoffOrderDialogs {
public:
    FixedCost() { m_previous = TakeoffDialogServices::install(this); }
    ~FixedCost() override { TakeoffDialogServices::install(m_previous); }
    std::optional<double> GetOverAllCost(const TakeoffDialogContext&) override { return 1234.5; }

private:
    TakeoffOrderDialogs* m_previous = nullptr;
};
