// The report exported as a document, from the real clicks on the configurator's report
// button and the report window's export button, read back by python-docx.
#include "ConfiguratorFixture.h"
#include "DocxTestSupport.h" // first: its printer of texts serves every check below
#include "FileSizeLimit.h"
#include "FlexGrid.h"
#include "LineChart.h"
#include "ModalDisplay.h"
#include "PumpGrid.h"
#include "ReportExportFiles.h"
#include "frmGraphReport.h"
#include "frmPumpReport.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace vorn;
using namespace vorn::test;

namespace {

// Test documents go to the same folder as the test databases, so each name here is resolved
// through testDatabasePath.
QString tmpPath(const char* name) {
    return QString::fromStdString(testDatabasePath(name));
}

// Collects each paragraph object's "text" member in order; an object without one adds an empty
// string, so the count of paragraphs is kept.
QStringList texts(const QJsonArray& paragraphs) {
    QStringList out;
    for (const auto& p : paragraphs) {
        out << p.toObject()["text"].toString();
    }
    return out;
}

// The lines of a report text, as paragraphs.
QStringList lines(const QString& text) {
    QStringList out = text.split('\n');
    // "a\nb\n" splits into "a", "b" and "", and the empty piece after the final line end is
    // dropped; an empty text gives an empty list, since split still returns one piece.
    out.removeLast(); // every line ends with a line end
    return out;
}

// Drives the export through the real buttons; exported() fills titles and pumpName as it runs, so
// read them only after it returns.
class ExportReport : public ConfiguratorFixture {
protected:
    // Opens the configurator's report with a click on its button and runs `inReport` while
    // the report window is shown.
    void withReport(frmPumpConfigurator& frm, const std::function<void(frmPumpReport&)>& inReport) {
        // Every modal dialog shown during the click reaches this hook, but only the pump report
        // runs inReport; any other dialog gets 0 as its result. The hook lives only for the click
        // below.
        ModalHookScope modal([&](QDialog& dialog) {
            if (auto* report = qobject_cast<frmPumpReport*>(&dialog)) {
                inReport(*report);
            }
            return 0;
        });
        // The report, and everything inReport does with it, runs before this click returns, so
        // callers can check the results right after withReport.
        QTest::mouseClick(frm.btnShowReport, Qt::LeftButton);
    }
    static void clickExport(frmPumpReport& report) {
        QTest::mouseClick(report.BtnExportWord, Qt::LeftButton);
    }
    // Exports the report of a freshly opened configurator to `path` in mode 1.
    QJsonObject exported(const char* system, const QString& path) {
        // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function
        // that returns a value.
        const auto frm = opened(system);
        EXPECT_TRUE(frm);
        // Every file name asked for during this export gets `path`, whatever the request says.
        SaveFileHookScope save([&](const SaveFileRequest&) { return path; });
        withReport(*frm, [&](frmPumpReport& report) {
            clickExport(report);
            // The charts are read inside the callback, while the report and its oGraphReport
            // window still exist.
            for (LineChart* chart :
                 {report.oGraphReport->MSChart1(), report.oGraphReport->MSChart2(),
                  report.oGraphReport->MSChart3()}) {
                titles << chart->titleText();
            }
        });
        // The pump of the list's row 1, read after the report has closed.
        pumpName = getGridCell(frm->pumpList(), 1, findGridColumn(frm->pumpList(), "Pump"));
        return readWithPythonDocx(path);
    }

    QStringList titles; // of the export's charts window: capacity, power, NPSH
    QString pumpName;
};

} // namespace

TEST_F(ExportReport, MetricDocumentReadBackBySecondReader) {
    // The locale set below is process-wide, so the user's is kept and put back at the end of the
    // test.
    const QLocale userLocale;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); // dates with "/"
    // Chooses the office whose block the footer check below expects.
    saveSetting("TREL", "KAVO", "OFFICE", "1");
    const auto frm = opened("1");
    ASSERT_TRUE(frm);
    // This limit becomes the one filled constraint line, "Max. NPSH Pressure: 3 m".
    type("txtMaxNpshrPressure", "3");
    // Checked again after the export, to show that the charts did not pass through the clipboard.
    QGuiApplication::clipboard()->setText("the user's clipboard");
    const QString path = tmpPath("metric.docx");
    // A document left by an earlier run must not let the read-back pass.
    QFile::remove(path);
    std::vector<SaveFileRequest> asked;
    bool disabledWhileRunning = false;
    QString parameters;
    QString results;
    QString model;
    // The outer hook counts every request; while the report is shown, `watch` takes its place and
    // also records whether the export button was disabled at the moment the name was asked.
    SaveFileHookScope save([&](const SaveFileRequest& request) {
        asked.push_back(request);
        return path;
    });
    withReport(*frm, [&](frmPumpReport& report) {
        // Angle brackets and an ampersand must come back verbatim, so the document escapes them in
        // its XML.
        report.txtReportReference->setText("Ref <7> & co");
        // Each line of the note becomes a paragraph of its own.
        report.txtNote->setPlainText("first line\nsecond line");
        // The expected paragraphs are built from the report's own texts, taken before the export.
        parameters = report.txtInputParameter->toPlainText();
        results = report.txtPumpResult->toPlainText();
        model = report.lblPumpModel->text();
        SaveFileHookScope watch([&](const SaveFileRequest& request) {
            disabledWhileRunning = !report.BtnExportWord->isEnabled();
            asked.push_back(request);
            return path;
        });
        clickExport(report);
        // Disabled while the export runs, the button must be enabled again once it has finished.
        EXPECT_TRUE(report.BtnExportWord->isEnabled());
        ASSERT_TRUE(report.oGraphReport);
        EXPECT_TRUE(report.oGraphReport->MSChart2()->titleText().startsWith("Working Point: "));
        EXPECT_TRUE(report.oGraphReport->MSChart3()->titleWordWrap());
        EXPECT_GT(report.oGraphReport->MSChart1()->rowCount(), 0);
    });
    EXPECT_TRUE(disabledWhileRunning);
    // One export asks for exactly one file name.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "docx");
    EXPECT_EQ(asked[0].defaultSuffix, "docx");
    EXPECT_EQ(asked[0].suggestedName, model.trimmed() + ".docx");
    EXPECT_EQ(messageTexts(), std::vector<std::string>());
    // The charts went to the document straight from the charts, not through the clipboard.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "the user's clipboard");

    const QJsonObject doc = readWithPythonDocx(path);
    ASSERT_FALSE(doc.isEmpty());

    // Three sections: the middle one, parameters beside constraints, in two equal columns.
    const QJsonArray sections = doc["sections"].toArray();
    ASSERT_EQ(sections.size(), 3);
    QStringList layout;
    for (const auto& s : sections) {
        const QJsonObject section = s.toObject();
        // For example, a section that starts CONTINUOUS in two equal columns without a line
        // between them gives "CONTINUOUS 2 equal".
        layout << QString("%1 %2%3%4")
                      .arg(section["start"].toString())
                      .arg(section["columns"].toInt())
                      .arg(section["equal_width"].toBool() ? " equal" : "")
                      .arg(section["line_between"].toBool() ? " line" : "");
        // A4 in points, with one-inch (72 pt) margins on every side.
        EXPECT_EQ(section["page"].toArray(), QJsonArray({595.3, 841.9}));
        EXPECT_EQ(section["margins"].toArray(), QJsonArray({72.0, 72.0, 72.0, 72.0}));
    }
    EXPECT_EQ(layout, QStringList({"NEW_PAGE 1", "CONTINUOUS 2 equal", "CONTINUOUS 1"}));

    // Page 1, then page 2 behind the one page break.
    const QString name = model.trimmed();
    // Page 1 from the title down to the constraints heading; the two empty strings close the first
    // section.
    QStringList expected = {name,
                            "",
                            "Date: " + QDate::currentDate().toString("dd/MM/yyyy"),
                            "Report Reference: Ref <7> & co",
                            "",
                            "Note: ",
                            "first line",
                            "second line",
                            "Input Parameters and Constraints:",
                            "",
                            ""};
    // Three constraint lines always come out, and here only the NPSH one is filled; the reader
    // shows the page break as a paragraph of its own, "\n".
    expected << lines(parameters) << ""
             << "" << QStringList({"Max. NPSH Pressure: 3 m", "", ""}) << ""
             << ""
             << "Pump results:"
             << "" << lines(results) << "\n" // the page break, as the reader shows it
             << name << ""
             << ""
             << "  NPSHr(rpm)\t\t\t\t\t\tP(rpm)";
    // Nineteen empty paragraphs separate the first caption line from "  Q(p)".
    for (int i = 0; i < 19; ++i) {
        expected << "";
    }
    expected << "  Q(p)"
             << ""
             << "";
    const QJsonArray paragraphs = doc["paragraphs"].toArray();
    EXPECT_EQ(texts(paragraphs), expected);

    // Size, weight and alignment where the report changes them.
    auto format = [&](const QString& text) {
        for (const auto& p : paragraphs) {
            const QJsonObject paragraph = p.toObject();
            if (paragraph["text"].toString() == text) {
                const QJsonObject run = paragraph["runs"].toArray().first().toObject();
                return QString("%1%2 %3")
                    .arg(run["size"].toDouble())
                    .arg(run["bold"].toBool() ? " bold" : "")
                    .arg(paragraph["align"].toString());
            }
        }
        return QString("missing");
    };
    EXPECT_EQ(format(name), "14 bold CENTER");
    EXPECT_EQ(format("Report Reference: Ref <7> & co"), "10 bold LEFT");
    EXPECT_EQ(format("first line"), "10 LEFT");
    EXPECT_EQ(format("Input Parameters and Constraints:"), "12 bold LEFT");
    EXPECT_EQ(format(lines(parameters).first()), "10 LEFT");
    EXPECT_EQ(format("Pump results:"), "12 bold LEFT");
    EXPECT_EQ(format("  Q(p)"), "12 bold LEFT");
    // One page break between the two pages, and two section ends where the first and the second of
    // the three sections close.
    int pageBreaks = 0;
    int sectionEnds = 0;
    for (const auto& p : paragraphs) {
        pageBreaks += p.toObject()["page_break"].toBool();
        sectionEnds += p.toObject()["section_end"].toBool();
    }
    EXPECT_EQ(pageBreaks, 1);
    EXPECT_EQ(sectionEnds, 2);

    // The charts float over page 2 from its last paragraph: shaft power and NPSH at three
    // quarters of their size under the first caption line, capacity under "  Q(p)".
    const QJsonArray anchors = doc["anchors"].toArray();
    ASSERT_EQ(anchors.size(), 3);
    // Power and NPSH are scaled to three quarters: 0.75 × 270.75 = 203.06 and 0.75 × 252.75 =
    // 189.56; the capacity chart keeps its full 399.75 × 252.75. Scaled sizes are rounded, hence
    // EXPECT_NEAR.
    const double sizes[3][2] = {{203.06, 189.56}, {207.56, 189.56}, {399.75, 252.75}};
    // Horizontal offsets count from the column and vertical ones from the anchoring paragraph:
    // -250 lifts the two smaller charts up under the first caption line, and +10 sets capacity
    // just below the last paragraph.
    const double offsets[3][2] = {{290, -250}, {30, -250}, {50, 10}};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject anchor = anchors[i].toObject();
        // All three charts hang on the document's last paragraph.
        EXPECT_EQ(anchor["paragraph"].toInt(), paragraphs.size() - 1) << i;
        EXPECT_NEAR(anchor["width"].toDouble(), sizes[i][0], 0.01) << i;
        EXPECT_NEAR(anchor["height"].toDouble(), sizes[i][1], 0.01) << i;
        EXPECT_EQ(anchor["offsetH"].toDouble(), offsets[i][0]) << i;
        EXPECT_EQ(anchor["offsetV"].toDouble(), offsets[i][1]) << i;
        EXPECT_EQ(anchor["fromH"].toString(), "column");
        EXPECT_EQ(anchor["fromV"].toString(), "paragraph");
        EXPECT_EQ(anchor["content_type"].toString(), "image/png");
        EXPECT_TRUE(anchor["wrap_none"].toBool());
    }

    // The logo centred in the header; the chosen office in 7 pt in the footer.
    const QJsonObject header = doc["header"].toObject();
    // Exactly one picture, the JPEG logo.
    ASSERT_EQ(header["pictures"].toArray().size(), 1);
    EXPECT_EQ(header["pictures"][0]["content_type"].toString(), "image/jpeg");
    EXPECT_EQ(header["paragraphs"][0]["align"].toString(), "CENTER");
    const QJsonArray footer = doc["footer"]["paragraphs"].toArray();
    // The office's lines, then one empty paragraph that is right-aligned.
    EXPECT_EQ(texts(footer),
              QStringList({"Tessaro South", "Rue des Pompes 17", "Zone Artisanale du Moulin",
                           "99000 Sainte-Aulne", "+999 20 300 4000", "+999 20 300 4001",
                           "south@tessaro.example", ""}));
    EXPECT_EQ(footer[0]["runs"][0]["size"].toDouble(), 7);
    EXPECT_EQ(footer[0]["align"].toString(), "CENTER");
    EXPECT_EQ(footer.last()["align"].toString(), "RIGHT");
    // No space after paragraphs; a line value of 240 is single spacing in WordprocessingML.
    EXPECT_EQ(doc["spacing"]["after"].toString(), "0");
    EXPECT_EQ(doc["spacing"]["line"].toString(), "240");
    QLocale::setDefault(userLocale);
}

TEST_F(ExportReport, UsDocumentDatesMonthFirstAndCaptionsItsCharts) {
    const QJsonObject doc = exported("2", tmpPath("us.docx"));
    ASSERT_FALSE(doc.isEmpty());
    const QStringList paragraphs = texts(doc["paragraphs"].toArray());
    // With system 2 the date runs month first, joined by dashes.
    EXPECT_TRUE(paragraphs.contains("Date: " + QDate::currentDate().toString("MM-dd-yyyy")));
    // The US captions are joined by a single tab, not six.
    const qsizetype caption =
        paragraphs.indexOf("  NIPR = f(shaft speed)\tShaft Power = f(shaft Speed)");
    ASSERT_GT(caption, 0);
    // The power caption ends on the right margin, so that it never wraps.
    const QJsonArray stops = doc["paragraphs"][caption]["tab_stops"].toArray();
    ASSERT_EQ(stops.size(), 1);
    EXPECT_EQ(stops[0]["alignment"].toString(), "RIGHT");
    // The page width of 595.3 pt minus two 72 pt margins is 451.3 pt, so the stop sits on the
    // right margin.
    EXPECT_NEAR(stops[0]["position"].toDouble(), 451.3, 0.01);
    // Twenty line ends lower, as in Metric, so the charts keep clear of the pump model.
    QStringList below(19, "");
    below << "  Capacity = f(shaft speed)"
          << ""
          << "";
    EXPECT_EQ(paragraphs.mid(caption + 1), below);
    // In the order of the titles member: [0] capacity, [1] power, [2] NPSH.
    ASSERT_EQ(titles.size(), 3);
    EXPECT_TRUE(titles[0].startsWith("Work. Point: ")) << titles[0].toStdString();
    EXPECT_TRUE(titles[0].contains(" GPM | Press : "));
    EXPECT_TRUE(titles[2].endsWith(" Cps"));
    EXPECT_EQ(doc["anchors"].toArray().size(), 3);
}

TEST_F(ExportReport, CancelledSaveWritesNothingAndSaysNothing) {
    const auto frm = opened("1");
    ASSERT_TRUE(frm);
    int asked = 0;
    // A nullopt answer stands for a cancelled save dialog.
    SaveFileHookScope save([&](const SaveFileRequest&) {
        ++asked;
        return std::nullopt;
    });
    withReport(*frm, [&](frmPumpReport& report) {
        clickExport(report);
        EXPECT_TRUE(report.BtnExportWord->isEnabled());
    });
    // Asked once and, after the cancel, neither written nor reported.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(messageTexts(), std::vector<std::string>());
}

TEST_F(ExportReport, FailedSaveTellsWhyAndKeepsTheOlderFile) {
    const auto frm = opened("1");
    ASSERT_TRUE(frm);
    // The ASSERT returns only from this lambda, not from the test.
    const auto writeFile = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // A folder that cannot be written into (its path runs through a plain file), and a disk
    // that fills up once the user has chosen a file that exists already.
    const QString blocker = tmpPath("plain-file");
    writeFile(blocker, "");
    const QString older = tmpPath("full-disk.docx");
    writeFile(older, "the report saved last week");
    struct Case {
        QString path;
        // When set, the byte limit put in place once the file name has been chosen; the first case
        // sets none.
        std::optional<rlim_t> diskRoom;
        std::string reason;
    };
    // A path that runs through a plain file fails with "Not a directory"; the 8 KiB limit makes
    // the write over the existing file fail with "File too large".
    const Case cases[] = {{blocker + "/report.docx", {}, "Not a directory"},
                          {older, 8 * 1024, "File too large"}};
    for (const Case& c : cases) {
        // Cleared for each case, so the check below sees only that case's message.
        messages.messages.clear();
        std::optional<FileSizeLimit> nearlyFull;
        SaveFileHookScope save([&](const SaveFileRequest&) {
            if (c.diskRoom) {
                // The limit starts inside the hook, after the name has been chosen, and is reset
                // just after the click, so only the export's writing is held to it.
                nearlyFull.emplace(*c.diskRoom);
            }
            return c.path;
        });
        withReport(*frm, [&](frmPumpReport& report) {
            clickExport(report);
            nearlyFull.reset();
            EXPECT_TRUE(report.BtnExportWord->isEnabled());
        });
        // The message is the fixed first line, then the path in quotes and the system's reason.
        EXPECT_EQ(messageTexts(),
                  std::vector<std::string>{"Impossible to create a Word document.\r\n75 : Cannot "
                                           "write \"" +
                                           c.path.toStdString() + "\": " + c.reason});
        EXPECT_EQ(messages.messages.at(0).icon, MessageIcon::Exclamation);
    }
    // The failed export to the blocked folder left no file there.
    EXPECT_FALSE(QFile::exists(blocker + "/report.docx"));
    QFile kept(older);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The earlier contents survived the failed overwrite.
    EXPECT_EQ(kept.readAll(), "the report saved last week");
    const QFileInfo saved(older);
    // Only the file itself matches its name followed by anything, so no temporary sibling was left
    // next to it.
    EXPECT_EQ(saved.dir().entryList({saved.fileName() + "*"}, QDir::Files),
              QStringList{saved.fileName()})
        << "no temporary file left";
}

TEST_F(ExportReport, ModeTwoWritesToTheUsersOwnFolderAndOpensTheDocument) {
    // The user's runtime folder, made private as a session makes it.
    const QString runtime = tmpPath("runtime");
    QDir(runtime).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(runtime));
    // Owner-only permissions, as a session gives its runtime folder.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Kept, so it can be put back at the end of the test.
    const QByteArray before = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    const QString expected = QDir(runtime).filePath("vornReport.docx");
    // Mode 2 writes to a fixed name inside that folder.
    ASSERT_EQ(temporaryReportPath(), expected);

    const auto frm = opened("1");
    ASSERT_TRUE(frm);
    QStringList opened;
    // Records each document the export would open, instead of opening it.
    OpenDocumentHookScope open([&](const QString& path) { opened << path; });
    SaveFileHookScope save([&](const SaveFileRequest&) -> std::optional<QString> {
        ADD_FAILURE() << "mode 2 asks for no file name";
        return std::nullopt;
    });
    withReport(*frm, [&](frmPumpReport& report) {
        report.applyReportMode(2);
        EXPECT_EQ(report.BtnExportWord->text(), "Generate report");
        report.txtReportReference->setText("first");
        // Both exports write to the same path and open it, so `opened` gets that path twice.
        clickExport(report);
        report.txtReportReference->setText("second");
        clickExport(report);
        // The document cannot be written where it goes: told, and nothing opened.
        QFile::remove(expected);
        // A directory now stands where the document goes, so the third export cannot write it.
        QDir().mkpath(expected);
        clickExport(report);
    });
    // Two opens only: the failed export opened nothing.
    EXPECT_EQ(opened, QStringList({expected, expected}));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(QString::fromStdString(messages.messages[0].text)
                    .startsWith("Impossible to create a Word document.\r\n75 : "));
    // Removes the blocking directory and puts the environment back.
    QDir(expected).removeRecursively();
    qputenv("XDG_RUNTIME_DIR", before);
}

TEST_F(ExportReport, FooterHoldsTheChosenOfficeTheFirstOrNone) {
    const auto frm = opened("1");
    ASSERT_TRUE(frm);
    const QString path = tmpPath("office.docx");
    SaveFileHookScope save([&](const SaveFileRequest&) { return path; });
    // The footer of the table's first office, ending in the empty paragraph.
    const QStringList first = {
        "Tessaro Head Office", "Vornweg 1",        "9999 ZZ Lindenveld",    "Nordland",
        "+999 10 100 2000",    "+999 10 100 2001", "sales@tessaro.example", ""};
    struct Case {
        const char* why;
        std::function<void(QComboBox*)> choose;
        QStringList footer;
    };
    const Case cases[] = {
        {"none chosen", [](QComboBox* offices) { setComboIndexQuietly(offices, -1); }, {""}},
        // The chosen entry's office is gone from the table, as the print has it too.
        {"an id that no row carries",
         [](QComboBox* offices) {
             // Selects entry 2, then gives it the office id 99, which no row of the table carries.
             selectComboIndex(offices, 2);
             setComboItemData(offices, 2, 99);
         },
         first},
    };
    // Both cases write to the same path; each file is read back before the next export overwrites
    // it.
    for (const Case& c : cases) {
        withReport(*frm, [&](frmPumpReport& report) {
            c.choose(report.cbTessaroOffice);
            clickExport(report);
        });
        EXPECT_EQ(messageTexts(), std::vector<std::string>()) << c.why;
        const QJsonObject doc = readWithPythonDocx(path);
        EXPECT_EQ(texts(doc["footer"]["paragraphs"].toArray()), c.footer) << c.why;
    }
}

TEST_F(ExportReport, WithoutConfiguratorTheChartsStayEmptyAndEachExportReplacesItsChartsWindow) {
    // Only the application is started, and no configurator is opened.
    ASSERT_EQ(start("1"), ::frmMain::StartUp::Running);
    frmPumpReport report;
    setPumpReportTexts(&report, "AV-100\r\n", "Liquid Flow: 10 m3/h\r\n", "",
                       "RPM: 300 rev./min\r\n");
    const QString path = tmpPath("no-configurator.docx");
    SaveFileHookScope save([&](const SaveFileRequest&) { return path; });
    clickExport(report);
    // A QPointer, so that it turns null once that window is destroyed.
    const QPointer<frmGraphReport> first = report.oGraphReport;
    ASSERT_TRUE(first);
    // With no configurator to take data from, the charts hold no rows.
    EXPECT_EQ(first->MSChart1()->rowCount(), 0);
    clickExport(report);
    EXPECT_FALSE(first); // the earlier export's window is gone
    EXPECT_TRUE(report.oGraphReport);
    EXPECT_EQ(messageTexts(), std::vector<std::string>());
    const QJsonObject doc = readWithPythonDocx(path);
    EXPECT_EQ(doc["anchors"].toArray().size(), 3);
    // The model's trailing line end is not part of the first paragraph.
    EXPECT_EQ(texts(doc["paragraphs"].toArray()).first(), "AV-100");
}
