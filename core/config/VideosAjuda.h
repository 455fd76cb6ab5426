#pragma once

#include <QString>

// The help videos' subjects and where each one's pages are.

// Help subjects, named exactly as the callers write them ("Plano de contas").
bool AssuntoVideoConhecido(const QString& assunto);
// The subject's local help page: "Videos/<assunto>.html" in the program folder.
QString PaginaLocalVideo(const QString& assunto);
// The address of the subject's video page, a setting of the installation (Video_<name> in
// [ENDERECOS] of quillon.ini); empty for a subject without a video page or an unknown one.
QString EnderecoVideo(const QString& assunto);
