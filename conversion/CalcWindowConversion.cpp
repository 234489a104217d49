#include "mainwindow/CalcWindow.h"

void CalcWindow::ConversionCategoryPopup_Change()
{
}

void CalcWindow::ShowHideCurrencyUpdateInfo()
{
}

void CalcWindow::ConversionCategoryPopup_Close()
{
}

void CalcWindow::ConversionFromPopup_Close()
{
}

void CalcWindow::ConversionToPopup_Close()
{
}

void CalcWindow::ConversionFromPopup_Change()
{
}

void CalcWindow::ConversionToPopup_Change()
{
}

void CalcWindow::ConversionUpdateNowButton_Open()
{
}

void CalcWindow::ConversionUpdateNowButton_Action()
{
}

bool CalcWindow::ConversionResult_MouseDown(int x, int y)
{
    return false;
}

void CalcWindow::UpdateCurrencyButton_Action()
{
}

void CalcWindow::UpdateCurrencyExchangeRates()
{
}

void CalcWindow::BasicHTTPsocket_SockConnected()
{
}

void CalcWindow::BasicHTTPsocket_PageReceived(const QString& type, const QString& content, bool viaGrab)
{
}

void CalcWindow::BasicHTTPsocket_TCPError(int code)
{
}
