#pragma once

#include "declarations/comum/CamposDeclaracao.h"

#include <QComboBox>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class EscritorArquivo;
class QDialog;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

// The controls and messages the SPED windows share.

QComboBox* ListaSped(const QString& nome, const QStringList& itens);
// "Escolha onde o SPED será gerado": the path box with its browse button.
QGroupBox* QuadroCaminhoSped(QLineEdit* caminho, QPushButton* busca);

// The save dialog of the path box, started in the folder the box names (the box itself when it
// is a folder) and proposing the file's name; empty when cancelled.
QString PedeCaminhoSped(const QString& atual, const QString& nomeProposto);
// The file the run writes: the path box's text, or the proposed name inside it when the box
// names a folder.
QString ArquivoDoCaminhoSped(const QString& caminho, const QString& nomeProposto);

struct MunicipioEmpresa {
    QString codigo, uf;
};
// The current company's IBGE municipality code and state; none when the company is not found.
std::optional<MunicipioEmpresa> MunicipioDaEmpresa();
// Adds the state's municipalities in the Portuguese order of their cities, "city - IBGE code" with
// the register's code as data.
void AcrescentaMunicipios(QComboBox* lista, const QString& uf);

// "Coloque a data inicial." unless the first box holds a date, then "Coloque a data final." unless
// the second holds one not before it; the focus to the box named. Whether both dates are good.
bool ConfereDatasSped(QLineEdit* inicio, QLineEdit* fim);
// "Complete os dados do contabilista." and the accountant's register, when there is none yet or
// its name is blank; with municipio, "Complete o município do contabilista." when it has no IBGE
// municipality code (the 0100 of the EFD files carries it). Whether the accountant is complete.
bool ConfereContabilistaSped(bool municipio = false);
// The EFD files are monthly: "O período deve ficar dentro de um mês." and the focus to the last
// date when the two dates fall in different months. Whether the period is one month.
bool ConferePeriodoMensalSped(QLineEdit* inicio, QLineEdit* fim);

// "Por favor, preencha a data de validade do seu CRC." and the accountant's register, when the
// accountant's CRC has no valid expiry date. Whether it was missing.
bool FaltaValidadeCrc();

// A register window the checks send the user to, by its registered name.
void MostraCadastro(const QString& nome, bool modal);

// The end of a window's run: the file made by gera delivered to the path (its failures, a write
// failure or a database failure shown), then "Registro Gerado..." and the window closed. Whether
// the file was delivered.
bool EntregaSped(QDialog* janela, const std::function<EscritorArquivo()>& gera,
                 const QString& caminho);

// The run of a window whose generation reports its steps: the generate button disabled while
// GeraEEntregaDeclaracao runs, then, once delivered, aviso followed by the path ("Gerado") and
// the window closed. Whether the file was delivered.
bool GeraEEntregaSped(
    QDialog* janela, QPushButton* gerar, const QString& texto, int etapas,
    const std::function<EscritorArquivo(const std::function<void(int)>& etapa)>& gera,
    const QString& caminho, const QString& aviso);
