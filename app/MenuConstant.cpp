#include "app/MenuConstant.h"

#include "app/Menu.h"
#include "app/TallymoorApp.h"

MenuConstant::MenuConstant()
{
    Setup();
    App().MenuBar->InstallClone(this);
}

MenuConstant::MenuConstant(Menu* menuBar) : owner(menuBar)
{
    Setup();
}

void MenuConstant::Setup()
{
    setObjectName(QStringLiteral("MenuConstant"));
    setText(QString());
    // Enabled only by the menus' enabling code.
    setEnabled(false);
}

void MenuConstant::Close()
{
    if (index == 0 || !owner)
        return;
    owner->RemoveClone(this);
    owner = nullptr;
    // Later, not now: the caller may be running inside one of this item's signals.
    deleteLater();
}
