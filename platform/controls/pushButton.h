// The push button: with the focus, Space and Enter click it, as on the classic desktop.
#pragma once

#include <QPushButton>

namespace platform {

class PushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit PushButton(const QString &caption = {}, QWidget *parent = nullptr);
};

} // namespace platform
