#pragma once
// The main window: caption, header band, the four tabs, the menus, the program's start-up
// (Form_Load) and shut-down (Form_QueryUnload, Form_Unload). Start-up reports how it ended
// instead of ending the process, so main() and the tests decide what follows.
#include <QMainWindow>

#include <functional>
#include <string>

class QDialog;
class QFrame;
class QLabel;
class QTabWidget;
class LiquidDatabasePage;
class PressureLossPage;
class PumpSelectionPage;
class QV_XConverter;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    enum class StartUp {
        Running,    // the window is ready to be shown
        Ended,      // no measurement system chosen: end at once, without the shut-down
        NoDatabase, // the database could not be opened: end at once, without the shut-down
        Failed      // start-up failed; the shut-down has run and the process ends
    };

    // What tests replace: the database file (default: beside the program) and how modal
    // windows run (default: their own event loop).
    struct Options {
        std::string sDatabasePath;
        std::function<int(QDialog&)> runModal;
    };

    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    void setOptions(Options options) { options_ = std::move(options); }

    StartUp Form_Load();
    // Unloads every other window of the program, then the main window.
    void Form_QueryUnload();
    // Pipe-system windows, the connection and the shared objects go; the process ends.
    void Form_Unload();

    void exit_Click();
    void about_Click();
    // The new choice applies at the next start: the process ends at once afterwards.
    void mnuSettingsMeasurement_Click();
    // True once a command asked to end the process without the shut-down.
    bool endedAtOnce() const { return endedAtOnce_; }

    PumpSelectionPage* pumpSelectionPage() const { return pumpSelection_; }
    LiquidDatabasePage* liquidDatabasePage() const { return liquidDatabase_; }
    PressureLossPage* pressureLossPage() const { return pressureLoss_; }
    QTabWidget* tabMain() const { return tabMain_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fixSizeFromLayout();
    void buildMenus();
    QFrame* buildHeader();
    void initializeMainForm();
    void selectDefaultUnits();
    void fillListsFromDatabase();
    void setCaptionsForSystem();
    void createPipeSystemWindows();
    int runModal(QDialog& dialog);
    void showSettingShutdown();

    Options options_;
    QTabWidget* tabMain_ = nullptr;
    PumpSelectionPage* pumpSelection_ = nullptr;
    LiquidDatabasePage* liquidDatabase_ = nullptr;
    PressureLossPage* pressureLoss_ = nullptr;
    QV_XConverter* QV_XConverter1_ = nullptr;
    bool unloaded_ = false;
    bool endedAtOnce_ = false;
};
