#pragma once

class QComboBox;
class QLineEdit;
class QString;

// The municipalities of the state (table municipios, by name) after "[Selecione]" (item data
// 0), "[Selecione]" chosen. Database errors are shown.
void CarregaMunicipios(QComboBox* municipio, const QString& uf);

// The municipality-code lookup of the company windows: with a state and a municipality chosen
// ("[Selecione]" is none), the lookup dialog lists the state's cities whose names hold the
// municipality's first or last three characters, and the chosen city's IBGE code goes into the
// box; otherwise "Selecione um Estado e uma Cidade.".
void BuscaCodigoIBGE(const QComboBox* estado, const QComboBox* municipio, QLineEdit* ibge);

// The chosen municipality's IBGE code (the municipiosibge row of its code) into the box; the
// box is emptied when none is chosen or the table lacks it. Database errors are shown.
void PreencheCodigoIBGE(const QComboBox* municipio, QLineEdit* ibge);

// Whether a municipality is chosen: an entry other than "[Selecione]".
bool MunicipioEscolhido(const QComboBox* municipio);
