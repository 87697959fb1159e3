// A shown main window of the tutorial demo, as the program start leaves it, for every test here.
#pragma once

#include "pfadkunde/uPfadkunde.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <memory>

class PfadkundeWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<TfrmPfadkunde>();
        // The tests choose the demonstration themselves.
        window->onActivate = nullptr;
        window->show();
        QCoreApplication::processEvents();
    }

    void TearDown() override { window.reset(); }

    // The kind a grid cell holds, by its code; -1 for a cell of no kind.
    int kindAt(int row, int col) const
    {
        for (int k = ckFree; k <= ckDone; ++k) {
            if (window->CellIs(row, col, CellKind(k)))
                return k;
        }
        return -1;
    }

    std::unique_ptr<TfrmPfadkunde> window;
};
