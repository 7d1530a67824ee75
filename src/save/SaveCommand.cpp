// The save button: asks for a path, saves the board there and shows the notice
// that Timer1 takes away again.
#include "app/Form1.h"
#include "assets/texts.h"

#include <exception>

namespace {

// The dialog's file name between saves; read back unchanged, it means no file was chosen.
const QString NoFileChosen = QStringLiteral("*.bmp");

} // namespace

void Form1::Button2_Press()
{
    try {
        CommonDialog1->ShowSave();
        const QString path = CommonDialog1->FileName();
        if (!path.isEmpty() && path != NoFileChosen) {
            messageBox.MsgBox(QString::fromUtf16(Texts::WaitForSave));
            SaveBoardPicture(path);
            Label3->setCaption(QString::fromUtf16(Texts::Saved));
            Timer1->setEnabled(true);
            Label3->setVisible(true);
        }
        CommonDialog1->setFileName(NoFileChosen);
    } catch (const std::exception &) { // toolkit::Error, and the standard library's own failures such as bad_alloc
        messageBox.MsgBox(QString::fromUtf16(Texts::SaveFailed));
        CommonDialog1->setFileName(NoFileChosen);
    }
}

void Form1::Timer1_Timer()
{
    Label3->setVisible(false);
    Timer1->setEnabled(false);
}
