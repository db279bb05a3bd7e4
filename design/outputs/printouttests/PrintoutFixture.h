#pragma once

// A design mark on a shipped member model, with the job and program
// settings a user starts with, and the text lines a recording canvas got.

#include "core/guitests/GuiTestApp.h"
#include "core/print/NewKelvraGraf.h"
#include "engine/mark/MasterMark.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "testsupport/PrintoutRecordingCanvas.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

inline QString shippedData() { return QStringLiteral(LUMORA_SOURCE_DIR "/data/"); }

// The program folder of a run: a copy of the shipped data, which the print
// runs may write their work files into.
inline QString copyOfShippedData(const QString& Into)
{
    const QDir from(shippedData());
    QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = Into + from.relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
    return Into;
}

// The printed lines top to bottom: the pieces of one line (a text split at
// its alignment column, super- and subscripts) joined left to right.
inline QStringList printedLines(const PrintoutRecordingCanvas& c)
{
    QList<PrintoutRecordingCanvas::Text> texts = c.texts;
    std::stable_sort(texts.begin(), texts.end(),
                     [](const auto& a, const auto& b) { return a.y < b.y; });
    QStringList lines;
    QMap<int, QString> row;
    int rowTop = 0;
    auto flush = [&] {
        if (row.isEmpty())
            return;
        QString line;
        for (const QString& piece : std::as_const(row))
            line += piece;
        lines << line;
        row.clear();
    };
    for (const auto& t : texts) {
        // a raised or lowered piece stays on its line
        if (!row.isEmpty() && t.y - rowTop > 20)
            flush();
        if (row.isEmpty())
            rowTop = t.y;
        row[t.x] += t.text;
    }
    flush();
    return lines;
}

struct MarkOnModel {
    TestFolder folder;
    QString systemPath = shippedData();
    TDesignData D;
    TKelvracompData K;
    TLumoraClientdata client;
    std::unique_ptr<TLumoraSystemData> system;

    explicit MarkOnModel(const QString& Model = QStringLiteral("FJ1"), const QString& Mark = QStringLiteral("B1"))
    {
        ensureGuiApp();
        NewKelvraGraf::ResetUnitState();
        client.Init(false);
        system = std::make_unique<TLumoraSystemData>(folder.path(), nullptr);
        D.InitDesignRecord();
        D.PutMark(Mark);
        D.PutMasterMark(Model);
        EXPECT_TRUE(DesignCalc::LoadMasterMark(mct_Australia, systemPath, Model, K, true, D)) << Model.toStdString();
        TDesignRecord R = D.GetDesignDataRecord();
        R.Timber = QStringLiteral("Radiata Pine");
        R.Grade = QStringLiteral("MGP10");
        R.Depth = 240;
        R.Width = 45;
        R.NumberOf = 2;
        R.SpanString = QStringLiteral("3600");
        R.Spacing = 450;
        R.MemberCalculated = true;
        R.MemberOK = true;
        R.StressRatio_ = 0.734;
        R.StructuralCategory = 1;
        R.AreaSupported = 3.24;
        D.PutDesignDataRecord(R);
        // the member as its last calculation left it: a dead and a live
        // combination
        K.PutAppliedLoadCombHeading(1, QStringLiteral("G"));
        K.PutAppliedLoadCombHeading(2, QStringLiteral("Q"));
        for (int c = 3; c <= 15; ++c)
            K.PutAppliedLoadCombHeading(c, QString());
        K.PutAppliedK1Val(1, true, 0.57);
        K.PutAppliedK1Val(2, true, 0.8);
    }

    void edit(const std::function<void(TDesignRecord&)>& change)
    {
        TDesignRecord R = D.GetDesignDataRecord();
        change(R);
        D.PutDesignDataRecord(R);
    }
};
