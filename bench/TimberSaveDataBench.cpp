// Saving a species in the timber properties editor: 10 in-grade grades,
// 12 depths and 3 widths, every normalisation factor set (no question),
// on a copy of the shipped timber file.
#include "legacy/KelvracompInputDialogs/TimberPropertiesRules.h"

#include "model/materials/KelvraCompTimber.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace KelvracompInputDialogs::TimberPropertiesRules;
namespace T = KelvraCompTimber;
constexpr MaterialCodeTypeSet Code = mct_Australia;

class NoDialogs final : public TimberEditorDialogs {
public:
    bool ShowTimberGradeValuesDlg(const QString&, const QString&, const QString&) override { return false; }
    bool ShowNormilasitionFactordlg(const QString&, const QString&, const QString&, const QString&, bool) override
    {
        return false;
    }
    bool ShowManufacturedIBeamDlg(const QString&, const QString&) override { return false; }
    bool ShowImportTimberMaterial(const QString&) override { return false; }
};

void BM_SaveDataTenGradesTwelveDepthsThreeWidths(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QLatin1Char('/');
    QFile::copy(QStringLiteral(LUMORA_SOURCE_DIR "/data/TimbProp.dta"), path + QStringLiteral("TimbProp.dta"));
    const QString species = QStringLiteral("Bench Pine");
    QString depths, widths;
    for (int d = 0; d < 12; ++d)
        depths += QString::number(70 + 20 * d) + QLatin1Char(' ');
    widths = QStringLiteral("35 45 70 ");
    T::StoreTimber(Code, path, species, false, true, false, false, false, false, true, QStringLiteral("2"),
                   QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                   QStringLiteral("BP1"), depths, widths, 0, 0, 0, 0, 0, 0);
    for (int g = 1; g <= 10; ++g) {
        const QString grade = QStringLiteral("BP%1").arg(g);
        T::WriteInGradeGradeProperties(Code, path, species, grade, false,
                                       QStringLiteral("5.5 3 0.8 8 10000 670 4.1 1.7 SD6"));
        for (const QString& d : depths.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            T::WriteDepthNormisationFactors(Code, path, species, grade, d, DefaultNormalisationFactors);
        for (const QString& w : widths.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            T::WriteWidthNormisationFactors(Code, path, species, grade, w, DefaultNormalisationFactors);
    }
    NoDialogs dialogs;
    TimberPropertiesEditor editor(path, {}, dialogs);
    editor.FormShow();
    editor.SpeciesEditClick(species);
    if (editor.CurrentSpecies() != species || editor.GradeEdit.items.size() != 10) {
        state.SkipWithError("the species was not shown");
        return;
    }
    for (auto _ : state) {
        if (!editor.SaveData()) {
            state.SkipWithError("the save was refused");
            return;
        }
    }
}
BENCHMARK(BM_SaveDataTenGradesTwelveDepthsThreeWidths)->Unit(benchmark::kMillisecond);

} // namespace
