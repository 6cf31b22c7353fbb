#pragma once
// Other windows reach the main window's controls by name, as the duty record and the
// liquids tree are shared through them. The main window is the top-level widget named
// "frmMain".
#include <QApplication>
#include <QString>
#include <QWidget>

namespace vorn {

inline QWidget* frmMainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("frmMain")) {
            return w;
        }
    }
    return nullptr;
}

template <class T> T* mainControl(const char* name) {
    QWidget* main = frmMainWindow();
    return main != nullptr ? main->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

} // namespace vorn
