// The About box: the program's title and version.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace belvorix {

class frmT;

inline constexpr const char* kTitreProgramme = "Belvorix";
inline constexpr int kVersionMajeure = 1;
inline constexpr int kVersionMineure = 0;
inline constexpr int kVersionRevision = 1;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(frmT& principale);

    void cmdOK_Click();
    void cmdSysInfo_Click();
    // There is no system-information program to start here: the box says so.
    void StartSysInfo();

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QFrame* Line1;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;
};

} // namespace belvorix
