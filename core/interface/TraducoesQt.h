#pragma once

class QTranslator;

// Installs Qt's own Brazilian Portuguese translations (the standard dialogs and buttons: file
// dialogs, the Yes/No/Cancel of message boxes, the printer dialog) in the application. Returns
// the installed translator, owned by the application, or nullptr when the translations are not
// installed on the machine (the dialogs then stay in English).
QTranslator* InstalaTraducoesQt();
