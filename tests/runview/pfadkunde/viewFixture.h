// The tutorial demo's main window, shown and active, with the trail on its board followed.
#pragma once

#include "pfadkunde/uPfadkunde.h"
#include "platform/controls/panel.h"
#include "platform/controls/speedButton.h"
#include "platform/grid/symbolGrid.h"
#include "runview/window/runView.h"
#include "runview/window/runWindow.h"
#include "tests/runview/shownView.h"
#include "tests/support/clickWhenShown.h"
#include "tests/support/userActions.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

struct BoardCell
{
    int row;
    int col;
    bool operator==(const BoardCell &) const = default;
};

class PfadkundeView : public testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<TfrmPfadkunde>();
        window->onActivate = nullptr;
        window->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }));
        QObject::connect(window->Anzeigefeld, &platform::SymbolGrid::cellChanged, window.get(),
                         [this](int col, int row) { noteCell(row, col); });
    }

    void TearDown() override { window.reset(); }

    runview::RunWindow *view() const { return window->Ablauf->window(); }

    // F2 in the main window, which the user has clicked into first.
    void openView()
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }));
        shownView::pressF2(window.get());
        ASSERT_NE(view(), nullptr);
        ASSERT_TRUE(view()->isVisible());
    }

    // Starts the chosen run and opens every gate, after `atGate` has looked.
    void runOpeningGates(const std::function<void()> &atGate = {})
    {
        const ClickWhenShown gate(window->panTor, atGate);
        userActions::click(window->btnGreen);
    }

    // What the window and the board show now; the board as the user sees it.
    shownView::ShownStep shown() const
    {
        return shownView::shownStep(view(), [this] {
            QStringList cells;
            const platform::SymbolGrid *grid = window->Anzeigefeld;
            for (int row = 0; row < grid->rowCount(); ++row) {
                for (int col = 0; col < grid->colCount(); ++col)
                    cells << grid->shownCell(col, row);
            }
            return cells;
        });
    }

    // The cells of kind ckMark on the board, in the order they were marked.
    std::vector<BoardCell> trail;
    std::unique_ptr<TfrmPfadkunde> window;

private:
    void noteCell(int row, int col)
    {
        if (window->CellIs(row, col, ckMark))
            trail.push_back({row, col});
        else if (!trail.empty() && trail.back() == BoardCell {row, col})
            trail.pop_back();
    }
};
