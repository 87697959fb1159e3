// The window system's close request and the form's close question: a request made once the
// question has been answered, while the form is still taking the answer, gets a question of its
// own. (One made while the question is open is answered by it: tests/desktop.)
#include "platform/boxes/messageBox.h"
#include "platform/controls/form.h"
#include "tests/support/userActions.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A form that asks before it closes, and the user who answers No to every question; `onAnswer`
// runs as a question goes, right after its answer.
class AskingForm
{
public:
    AskingForm()
    {
        form.setClientSize(200, 100);
        form.onCloseQuery = [this](bool &canClose) {
            ++asked;
            canClose = platform::messageBox(QStringLiteral("Schließen?"), QStringLiteral(" Test"),
                                            platform::MB_YESNO)
                == platform::IDYES;
        };
        userActions::showExposed(&form);
        userActions::repeatUntil([this] {
            QMessageBox *box = userActions::openMessageBox();
            if (box && box != m_answered) {
                m_answered = box;
                if (onAnswer)
                    QObject::connect(box, &QDialog::finished, box, onAnswer);
                for (QAbstractButton *b : box->buttons()) {
                    if (userActions::plainText(b->text()) == QStringLiteral("Nein"))
                        b->click();
                }
            }
            return false;
        });
    }

    // What the window system does for the close box: the form's window gets a close event.
    void requestClose()
    {
        QCloseEvent request;
        QCoreApplication::sendEvent(form.windowHandle(), &request);
    }

    platform::Form form;
    int asked = 0;
    std::function<void()> onAnswer;

private:
    QMessageBox *m_answered = nullptr;
};

} // namespace

TEST(CloseQuestion, ARequestJustAfterTheAnswerGetsAQuestionOfItsOwn)
{
    AskingForm shown;
    shown.onAnswer = [&] {
        shown.onAnswer = nullptr;
        shown.requestClose();
    };
    shown.requestClose();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown.asked == 2; }, 2000)) << "the request was lost";
    QTest::qWait(100);
    EXPECT_EQ(shown.asked, 2);
    EXPECT_TRUE(shown.form.isVisible()) << "the window went with the lost request";
    userActions::cancelPending();
}
