#include "model/member/LumoraModelList.h"
#include "engine/mark/MasterMark.h"
#include "engine/mark/VanrCalculateMark.h"
#include "design/dialogs/LoadMagnitudeRules.h"
#include "design/tests/ModelOwnSizes.h"

#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/load/DLDFile.h"
#include "core/load/LoadVariables.h"
#include "core/load/TDynamicLoadData.h"
#include "core/load/TKelvraCompCalcData.h"
#include "dialogs/ClientDataRules.h"
#include "dialogs/KXImageInputLayout.h"
#include "dialogs/MemberLoadsRules.h"
#include "engine/timber/ZAVU1720.h"
#include "model/materials/KelvraCompTimberClass.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/takeoff/TTakeoffData.h"
#include "dialogs/MemberLoadsRules.h"
#include "testsupport/ScriptedPrompts.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace DesignCalc;

namespace {

QString shippedData() { return QStringLiteral(LUMORA_SOURCE_DIR "/data/"); }

void expectRelative(double actual, double expected, double rel = 1e-6)
{
    EXPECT_NEAR(actual, expected, std::max(std::abs(expected) * rel, 1e-9));
}

// A mass in kg/m^2 as a pressure in kPa (g = 9.8 m/s^2).
double kPaOf(double kgPerM2) { return kgPerM2 * 9.8 / 1000; }

// Designs the mark as the design program does, with the shipped data,
// keeping its points in calc and its timber's properties in timber; a
// failure gives the messages shown.
testing::AssertionResult designed(TDesignData& D, TKelvracompData& K, TKelvraCompCalcData& calc,
                                  TTimberProp& timber)
{
    VanrCalculateInputs in;
    in.SystemPath = shippedData();
    bool tooMany = false;
    ScriptedPrompts prompts;
    if (VanrCalculateMark(in, D, K, &timber, &calc, tooMany))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << prompts.texts().join("|").toStdString();
}

testing::AssertionResult designed(TDesignData& D, TKelvracompData& K, TKelvraCompCalcData& calc)
{
    TTimberProp timber;
    return designed(D, K, calc, timber);
}

// The moment capacity (kNm) of the strength set at the point `dist` mm
// along a designed member, 0 where it has no such point.
double momentCapacityAt(TKelvraCompCalcData& calc, int dist)
{
    for (const PointRec& p : *calc.GetXPNstartLoc_(0))
        if (p.dist == dist)
            return ZAVU1720::wsAt(p.AllowWS[2], 1);
    return 0.0;
}

// A mark of the model as the design program makes one: the model's
// defaults, then the sizes and dimensions a user keeps from it.
void markOfModel(MaterialCodeTypeSet mct, const QString& model, TDesignData& D, TKelvracompData& K)
{
    D.InitDesignRecord();
    D.PutMark(QStringLiteral("M1"));
    D.PutMasterMark(model);
    ASSERT_TRUE(LoadMasterMark(mct, shippedData(), model, K, true, D)) << model.toStdString();
    TDesignRecord R = withModelsOwnSizes(D.GetDesignDataRecord(), K);
    R.DesignCapacity = 100;
    D.PutDesignDataRecord(R);
}

} // namespace

TEST(ShippedModelLibrary, EveryModelLoadsDesignsAndHasItsPicture)
{
    for (MaterialCodeTypeSet mct : {mct_Australia, mct_NewZealand}) {
        SCOPED_TRACE(mct);
        QStringList marks, descriptions, locations, pictures;
        QString error;
        ASSERT_TRUE(LumoraModelList::LoadAllLumoraModels(shippedData(), marks, descriptions, mct, locations,
                                                         pictures, &error))
            << error.toStdString();
        EXPECT_EQ(descriptions, QStringList({"Floor joist", "Floor bearer", "Lintel", "Rafter"}));
        EXPECT_EQ(locations, QStringList({"F", "F", "W", "R"}));
        int designed = 0;
        bool startCantilever = false;
        for (int m = 0; m < marks.size(); ++m) {
            const QStringList names = marks.at(m).split(u',');
            const QStringList pics = pictures.at(m).split(u',');
            for (int type = 0; type < LumoraModelList::SpanTypes; ++type) {
                const QString name = names.value(type);
                if (name.isEmpty())
                    continue;
                SCOPED_TRACE(name.toStdString());
                EXPECT_EQ(pics.value(type), name + QStringLiteral(".BMP"));

                // the picture panel's layout and its picture
                QFile file(shippedData() + QStringLiteral("BMP/") + name + QStringLiteral(".PCT"));
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                const QByteArray bytes = file.readAll();
                TKXReader reader(bytes);
                KXImageInputLayout::Layout layout;
                const auto read = KXImageInputLayout::readLayout(reader, layout, bytes.size());
                ASSERT_EQ(read.status, KXImageInputLayout::ReadStatus::Ok) << read.message.toStdString();
                // the script lays down what the panel itself would save
                QByteArray again;
                {
                    TKXWriter writer(&again);
                    KXImageInputLayout::writeLayout(writer, layout);
                }
                EXPECT_EQ(again, bytes);
                EXPECT_FALSE(layout.items.isEmpty());
                // a field is a load variable, or the mark's own pitch; each
                // field of the mark's own values (not a span) carries its
                // label, the field's hint, just under it
                for (const KXImageInputLayout::ItemRecord& item : layout.items) {
                    if (item.isCaption)
                        continue;
                    EXPECT_TRUE(LoadVariables::findVariable(item.varName) || item.varName == QLatin1String("PITCH"))
                        << item.varName.toStdString();
                    if (item.alignPointY > 60)
                        continue;   // a span or an overhang, under the member
                    int labels = 0;
                    for (const KXImageInputLayout::ItemRecord& c : layout.items)
                        if (c.isCaption && c.caption == item.hint && !c.caption.isEmpty()
                            && c.alignPointX == item.alignPointX && c.alignPointY > item.alignPointY
                            && c.alignPointY - item.alignPointY <= item.height + 5)
                            ++labels;
                    EXPECT_EQ(labels, 1) << item.varName.toStdString();
                }
                const QString picture = KXImageInputLayout::findPictureFile(
                    KXImageInputLayout::pictureInFolder(file.fileName(), layout.pictureFile));
                QImage image(picture);
                ASSERT_FALSE(image.isNull()) << picture.toStdString();
                EXPECT_EQ(image.width(), layout.baseWidth);
                EXPECT_EQ(image.height(), layout.baseHeight);

                // the model designs a member of its own timber
                TDesignData D;
                TKelvracompData K;
                markOfModel(mct, name, D, K);
                startCantilever = startCantilever || D.GetDesignDataRecord().SpanString.startsWith(u'-');
                VanrCalculateInputs in;
                in.mct = mct;
                in.SystemPath = shippedData();
                bool tooMany = true;
                ScriptedPrompts prompts;
                ASSERT_TRUE(VanrCalculateMark(in, D, K, nullptr, nullptr, tooMany))
                    << prompts.texts().join("|").toStdString();
                EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
                const TDesignRecord R = D.GetDesignDataRecord();
                EXPECT_TRUE(R.MemberCalculated);
                EXPECT_EQ(R.LCHeadingStr, "G,Q,");
                EXPECT_GT(R.StressRatio_, 0.05);
                EXPECT_LT(R.StressRatio_, 5.0);
                EXPECT_GT(R.Reaction1[0][1], 0.0);
                EXPECT_GT(R.AreaSupported, 0.0);
                // at the sizes the model holds, it carries its loads
                EXPECT_TRUE(R.MemberOK);
                ++designed;
            }
        }
        EXPECT_EQ(designed, 9);
        EXPECT_TRUE(startCantilever);

        // no shipped model keeps stored load cases: the load data of the
        // library is a valid file without records
        DLDFile::Contents contents;
        QString message;
        const QString library = ModelLibraryName(mct, false);
        ASSERT_TRUE(DLDFile::readFile(shippedData() + library + QStringLiteral(".DLD"), contents, message))
            << message.toStdString();
        EXPECT_TRUE(contents.records.empty());
    }
}

TEST(ShippedModelLibrary, SingleSpanBearerAgainstClosedForms)
{
    // G 40 kg/m^2 (0.392 kPa) and Q 1.5 kPa over the load width of 1800
    // mm, span 1800
    TDesignData D;
    TKelvracompData K;
    markOfModel(mct_Australia, QStringLiteral("BR1"), D, K);
    TKelvraCompCalcData calc;
    TTimberProp timber;
    ASSERT_TRUE(designed(D, K, calc, timber));
    const TDesignRecord R = D.GetDesignDataRecord();
    const double G = kPaOf(40) * 1.8, Q = 1.5 * 1.8, L = 1.8;
    const double w[] = {1.35 * G, 1.2 * G + 1.5 * Q};
    for (int c = 0; c < 2; ++c)
        for (int s = 0; s < 2; ++s) {
            SCOPED_TRACE(testing::Message() << "combination " << c + 1 << " support " << s + 1);
            expectRelative(R.Reaction1[s][c], w[c] * L / 2);
            expectRelative(R.ElasticReaction[s][c], (c == 0 ? G : G + Q) * L / 2);
        }
    EXPECT_NEAR(R.AreaSupported, 1.8 * 1.8, 1e-9);

    // the governing ratio: M* = w L^2 / 8 of 1.2G + 1.5Q over the capacity
    // at mid-span, phi k1 k4 k6 k9 k12 f'b Z, k1 0.80 of the model, f'b
    // and Z from the shipped timber file
    const double capacity = momentCapacityAt(calc, 900);
    ASSERT_GT(capacity, 0.0);
    const double Mstar = w[1] * L * L / 8;
    EXPECT_LT(capacity, 0.80 * timber.GetFb() * timber.GetZxx() / 1e6);
    EXPECT_GT(capacity, 0.5 * 0.80 * timber.GetFb() * timber.GetZxx() / 1e6);
    expectRelative(R.StressRatio_, Mstar / capacity);
    EXPECT_EQ(R.FailActionType, Moment);
    EXPECT_EQ(R.FailCaseNum, 2);
    EXPECT_TRUE(R.MemberOK);

    // deflection of the permanent actions: j2 5 G L^4 / 384 EI
    bool err = false;
    const double j2 = calc.GetXDynamicLoadData()->GetJ2(1, 1, 15, err);
    const double EI = timber.GetE() * timber.GetIxx();
    expectRelative(R.Deflection_[0], j2 * 5 * G * std::pow(L * 1000, 4) / (384 * EI));
}

TEST(ShippedModelLibrary, SizeSearchOfTheBearerTakesTheSmallestStockSizeWithinCapacity)
{
    // the bearer over 3600 mm carrying 3600 mm of floor, tried in the
    // stock depths of 75 mm seasoned hardwood from the smallest up
    const int depths[] = {75, 100, 125, 150, 175, 200, 225, 250, 300};
    QList<double> ratios;
    int chosen = 0;
    for (int depth : depths) {
        TDesignData D;
        TKelvracompData K;
        markOfModel(mct_Australia, QStringLiteral("BR1"), D, K);
        TDesignRecord R = D.GetDesignDataRecord();
        R.SpanString = QStringLiteral("3600");
        R.DimensionValues[0] = 3600;   // LW1
        R.Depth = depth;
        R.Width = 75;
        D.PutDesignDataRecord(R);
        VanrCalculateInputs in;
        in.SystemPath = shippedData();
        bool tooMany = false;
        ScriptedPrompts prompts;
        ASSERT_TRUE(VanrCalculateMark(in, D, K, nullptr, nullptr, tooMany)) << depth;
        ratios << D.GetDesignDataRecord().StressRatio_;
        if (!chosen && D.GetDesignDataRecord().MemberOK)
            chosen = depth;
    }
    // deeper is stronger, and the search stops at the first that holds
    for (int i = 1; i < ratios.size(); ++i)
        EXPECT_LT(ratios.at(i), ratios.at(i - 1)) << depths[i];
    ASSERT_GT(chosen, depths[0]);
    const int at = int(std::find(std::begin(depths), std::end(depths), chosen) - std::begin(depths));
    EXPECT_LE(ratios.at(at), 1.0);
    EXPECT_GT(ratios.at(at - 1), 1.0);
    // the small sizes fail by far: the load is real
    EXPECT_GT(ratios.first(), 10.0);
}

TEST(ShippedModelLibrary, ANewJobsBearerIsDesignedUnderTheLoadsOfItsModel)
{
    // a new job with no load profile: every default load unset (0), as
    // the take-off program opens it; the bearer is put into it as its
    // dialogs do (the model with its defaults, then the job's defaults)
    TTakeoffData job;
    job.Init(QString(), shippedData(), nullptr, mct_Australia);
    ASSERT_EQ(job.GetDefaultLoad_(ufdl), 0.0);
    ASSERT_EQ(job.GetDefaultLoad_(fll), 0.0);
    job.PutCyclonic(true);
    job.PutWindSpeedUltimate(61);
    job.PutEMC(12);
    job.PutTemperature(true);

    TDesignData D;
    TKelvracompData K;
    markOfModel(mct_Australia, QStringLiteral("BR1"), D, K);
    MemberLoadsRules::SetDefaultLoads(K, D, job);
    ASSERT_EQ(K.GetLoadVariableArrayCode(1), ufdl);
    ASSERT_EQ(K.GetLoadVariableArrayCode(2), fll);
    // the unset defaults leave the model's loads on the mark
    EXPECT_EQ(D.GetLoadValues(1), K.GetLoadVariableArrayvalue(1));
    EXPECT_EQ(D.GetLoadValues(2), 1.5);
    // the job's wind, EMC and temperature reach the mark
    EXPECT_TRUE(D.GetCyclonic());
    EXPECT_EQ(D.GetWindSpeedUltimate(), 61.0);
    EXPECT_EQ(D.GetEMC(), 12.0);
    EXPECT_TRUE(D.GetTemperature());

    TKelvraCompCalcData calc;
    ASSERT_TRUE(designed(D, K, calc));
    const TDesignRecord R = D.GetDesignDataRecord();
    // G 40 kg/m^2 (0.392 kPa) and Q 1.5 kPa over the load width of 1.8 m,
    // span 1.8 m: the governing ratio is M* = w L^2 / 8 of 1.2G + 1.5Q
    // over the moment capacity at mid-span
    const double G = kPaOf(40) * 1.8, Q = 1.5 * 1.8, L = 1.8;
    const double capacity = momentCapacityAt(calc, 900);
    ASSERT_GT(capacity, 0.0);
    expectRelative(R.StressRatio_, (1.2 * G + 1.5 * Q) * L * L / 8 / capacity);
    EXPECT_GT(R.StressRatio_, 0.05);
    expectRelative(R.Reaction1[0][0], 1.35 * G * L / 2);
    EXPECT_TRUE(R.MemberOK);
}

TEST(ShippedModelLibrary, TheDeadLoadsOfTheModelsAreInTheUnitOfTheJobsDefaults)
{
    // every dead load of a model is a mass in kg/m^2, the unit the job
    // keeps its default dead loads in, so a job default can replace it
    const QStringList models = {"FJ1", "FJ2", "BR1", "BR2", "LN1", "RF1", "RF2"};
    const QList<ClientDataRules::TDefaultLoadRow> defaults = ClientDataRules::DefaultLoadRows(false);
    for (MaterialCodeTypeSet mct : {mct_Australia, mct_NewZealand})
        for (const QString& model : models) {
            SCOPED_TRACE(model.toStdString());
            TDesignData D;
            TKelvracompData K;
            markOfModel(mct, model, D, K);
            int dead = 0;
            for (int i = 1; i <= 8; ++i) {
                const Variables code = K.GetLoadVariableArrayCode(i);
                for (const ClientDataRules::TDefaultLoadRow& row : defaults)
                    if (row.Variable == code) {
                        EXPECT_EQ(K.GetLoadVariableArrayUnits(i), row.Unit) << row.Description.toStdString();
                        dead += row.Unit == kg_per_m2;
                    }
            }
            EXPECT_EQ(dead, 1);
        }
}

TEST(ShippedModelLibrary, AFloorDeadLoadChangedOnABearerBecomesTheJobsDefaultInKgPerSquareMetre)
{
    TTakeoffData job;
    job.Init(QString(), shippedData(), nullptr, mct_Australia);
    TDesignData D;
    TKelvracompData K;
    markOfModel(mct_Australia, QStringLiteral("BR1"), D, K);
    MemberLoadsRules::SetDefaultLoads(K, D, job);

    // the loads dialog of the bearer shows the model's floor dead load
    // in the unit of the job's defaults
    const QList<MemberLoadsRules::TMemberLoadRow> rows = MemberLoadsRules::MemberLoadRows(K, D);
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows.at(0).Code, ufdl);
    EXPECT_EQ(rows.at(0).Unit, kg_per_m2);
    EXPECT_EQ(rows.at(0).Value, 40.0);
    EXPECT_EQ(rows.at(1).Unit, kPa);
    EXPECT_EQ(rows.at(1).Value, 1.5);

    // the user makes it 50 kg/m^2 and the job's default
    MemberLoadsRules::TMemberLoadsEdit edit;
    for (const MemberLoadsRules::TMemberLoadRow& row : rows)
        edit.Values << row.Value;
    edit.Values[0] = 50;
    const MemberLoadsRules::TMemberLoadsAtShow atShow = MemberLoadsRules::MemberLoadsAtShow(D);
    edit.WindSpeed = atShow.WindSpeed;
    edit.Cyclonic = atShow.Cyclonic;
    {
        ScriptedPrompts prompts({mrYes});
        MemberLoadsRules::StoreMemberLoads(rows, edit, atShow, D, job);
        EXPECT_EQ(prompts.texts(),
                  QStringList({"Do you wish to update the default floor dead load from 0.0kg/m^2 to 50kg/m^2?"}));
    }
    EXPECT_EQ(job.GetDefaultLoad_(ufdl), 50.0);
    EXPECT_EQ(D.GetLoadValues(1), 50.0);

    // the next bearer of the job takes it, and is designed under 0.49 kPa
    TDesignData next;
    TKelvracompData nextModel;
    markOfModel(mct_Australia, QStringLiteral("BR1"), next, nextModel);
    MemberLoadsRules::SetDefaultLoads(nextModel, next, job);
    EXPECT_EQ(next.GetLoadValues(1), 50.0);
    EXPECT_EQ(next.GetLoadValues(2), 1.5);
    TKelvraCompCalcData calc;
    ASSERT_TRUE(designed(next, nextModel, calc));
    const TDesignRecord R = next.GetDesignDataRecord();
    const double G = 0.49 * 1.8, Q = 1.5 * 1.8, L = 1.8;
    const double capacity = momentCapacityAt(calc, 900);
    ASSERT_GT(capacity, 0.0);
    expectRelative(R.StressRatio_, (1.2 * G + 1.5 * Q) * L * L / 8 / capacity);
    expectRelative(R.Reaction1[0][0], 1.35 * G * L / 2);
    EXPECT_TRUE(R.MemberOK);
}

TEST(ShippedModelLibrary, TheStandardDeadLoadsOfferedAreMassesInKgPerSquareMetre)
{
    // the load magnitude list gives a model's dead load and a job's
    // default in their unit, kg/m^2: the floor 40, the sheet roof 20
    struct Case {
        Variables code;
        double first;
    };
    for (const Case& c : {Case{rdl, 20}, Case{cdl, 15}, Case{ufdl, 40}, Case{lfdl, 30}, Case{wdl, 40}}) {
        SCOPED_TRACE(c.code);
        const QStringList lines = LoadMagnitudeRules::StandardLoadLines(shippedData(), c.code);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(LoadMagnitudeRules::LineMagnitude(lines.first()), c.first);
        for (const QString& line : lines) {
            EXPECT_GE(LoadMagnitudeRules::LineMagnitude(line), 10.0) << line.toStdString();
            EXPECT_LE(LoadMagnitudeRules::LineMagnitude(line), 100.0) << line.toStdString();
        }
    }
    // the live loads stay in kPa
    EXPECT_EQ(LoadMagnitudeRules::LineMagnitude(LoadMagnitudeRules::StandardLoadLines(shippedData(), fll).first()),
              1.5);
}
