// The panel of "Vorhersagen" in "Ablauf": the open question and its options, the verdict and the
// score; and the options row's switches. The answer keys work also from the program's window.
#pragma once

#include "runview/model/predictions.h"

#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QToolButton;
class QSpinBox;

namespace platform {
class KeyClaim;
} // namespace platform

namespace runview {

class LiveLabel;

class QuestionPanel : public QWidget
{
    Q_OBJECT
public:
    // `owner` is the program's window, whose keys the open question takes too; `refresh` shows the
    // run as it stands, so that a question is asked about what the window shows.
    QuestionPanel(Predictions &predictions, QWidget *owner, std::function<void()> refresh,
                  QWidget *parent);
    ~QuestionPanel() override;

    const std::vector<QToolButton *> &optionButtons() const { return m_options; }
    QLabel *verdictLine() const;
    QLabel *scoreLine() const;

    // The options row: "Vorhersagen", "alle … Schritte", "Programmtext verbergen".
    QCheckBox *predictBox() const { return m_predict; }
    QSpinBox *everyBox() const { return m_every; }
    QCheckBox *hideCodeBox() const { return m_hideCode; }
    QWidget *optionRow() const { return m_optionRow; }
    // The height the panel takes in its window, shown or not yet.
    int roomNeeded() const;

signals:
    // The height the window is to make room for; 0 gives the room back.
    void roomWanted(int height);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildOptionButtons();
    void buildLayout();
    void buildOptionRow();
    void claimKeys(QWidget *owner, QWidget *parent);
    void changed(Predictions::Change change);
    void setOptions(const Question &question);
    void showQuestion();
    static void setGreyed(QLabel *label, bool greyed);
    void showResult();
    QString resultText() const;
    void takeKey(int key);
    static void setQuietly(QToolButton *button, const QString &name, const QString &description);

    Predictions &m_predictions;
    std::function<void()> m_refresh;
    platform::KeyClaim *m_keys;
    LiveLabel *m_question;
    QWidget *m_optionBox;
    std::vector<QToolButton *> m_options;
    LiveLabel *m_verdict;
    LiveLabel *m_score;
    QWidget *m_optionRow;
    QCheckBox *m_predict;
    QSpinBox *m_every;
    QCheckBox *m_hideCode;
};

} // namespace runview
