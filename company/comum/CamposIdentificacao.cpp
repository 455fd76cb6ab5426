/*
 * Lays out, captions and checks the head of the company's identification. LayoutIdentificacao()
 * gives the headings the object names by which RotulosSemFins() later finds them, and
 * AdicionaIdentificacao() returns the two labels that the same function renames. The checks run
 * when the window asks for them; each shows its refusal through RecusaCampo() and hands that
 * call's result back.
 */
#include "CamposIdentificacao.h"

#include "Campos.h"
#include "CamposEndereco.h"
#include "Municipios.h"
#include "RecusaCampo.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// Both branches use the same two object names; RotulosSemFins() depends on them.
QVBoxLayout* LayoutIdentificacao(QWidget* janela, bool comSubtitulo)
{
    const QString titulo = QStringLiteral("Dados de identificação e localização da empresa");
    const QString identificacao = QStringLiteral("Identificação e localização da empresa");
    const QString nomeIdentificacao = QStringLiteral("lblIdentificacao");
    if (!comSubtitulo) {
        auto* layout = new QVBoxLayout(janela);
        layout->addWidget(Titulo(QStringLiteral("lblEmpresa_TituloIdLoc"), titulo));
        layout->addWidget(Rotulo(nomeIdentificacao, identificacao));
        return layout;
    }
    // The same text serves as title and subtitle.
    QVBoxLayout* layout =
        LayoutComTitulo(janela, QStringLiteral("lblEmpresa_TituloIdLoc"), titulo, titulo);
    layout->addWidget(Titulo(nomeIdentificacao, identificacao));
    return layout;
}

RotulosIdentificacao AdicionaIdentificacao(GradeCampos& g, const CaixasIdentificacao& c,
                                           const QString& nomeRotuloEstadual)
{
    // A braced list is evaluated from left to right, so the name's row is added before the CNPJ's.
    const RotulosIdentificacao r{
        g.campo(QStringLiteral("Nome da empresa"), c.nome,
                QStringLiteral("lblEmpresa_NomeEmpresa")),
        g.campo(QStringLiteral("CNPJ"), c.cnpj, QStringLiteral("lblCNPJ"))};
    g.campo(QStringLiteral("Inscrição Estadual"), c.inscricaoEstadual, nomeRotuloEstadual);
    g.campo(QStringLiteral("Inscrição Municipal"), c.inscricaoMunicipal, QStringLiteral("lblIE"));
    return r;
}

// Call it once the window is complete: the three headings are looked up by object name below
// janela and used without a test. The contacts' heading comes from adicionaEnderecoEContato(),
// which must have run before.
void RotulosSemFins(QWidget* janela, const RotulosIdentificacao& r, const QString& documento)
{
    r.nome->setText(QStringLiteral("Nome"));
    r.cnpj->setText(documento);
    for (const auto& [nome, texto] :
         {std::pair{"lblEmpresa_TituloIdLoc", "Dados de identificação e localização"},
          std::pair{"lblIdentificacao", "Identificação e localização"},
          std::pair{"lblEmpresa_TituloContato", "Dados de contato"}})
        janela->findChild<QLabel*>(QString::fromLatin1(nome))->setText(QString::fromUtf8(texto));
}

// Stops at the first field that fails, so the user sees one message at a time: with both name and
// state empty, just the name is asked for.
bool ConfereNomeEEndereco(QLineEdit* nome, const ControlesEndereco& e, const FinsDasRecusas& f)
{
    // The texts passed in end in a blank because the window's own ending is appended to the
    // result.
    const auto falta = [](const QString& texto) {
        return QStringLiteral("É necessário %1").arg(texto);
    };
    if (nome->text().isEmpty())
        return RecusaCampo(falta(QStringLiteral("informar o nome ")) + f.empresa, nome);
    // An index of -1 means that nothing is chosen in the list.
    if (e.tipoLogradouro->currentIndex() < 0)
        return RecusaCampo(QStringLiteral("Por favor, selecione o tipo de logradouro") +
                               f.tipoLogradouro,
                           e.tipoLogradouro);
    if (e.logradouro->text().isEmpty())
        return RecusaCampo(falta(QStringLiteral("informar o logradouro ")) + f.empresa,
                           e.logradouro);
    if (e.numero->text().isEmpty())
        return RecusaCampo(falta(QStringLiteral("informar o número do endereço ")) + f.empresa,
                           e.numero);
    // The state is judged by its text, so a blank entry is refused just like no choice.
    if (e.estado->currentText().isEmpty())
        return RecusaCampo(falta(QStringLiteral("informar o estado do endereço ")) + f.empresa,
                           e.estado);
    if (!MunicipioEscolhido(e.municipio))
        return RecusaCampo(falta(QStringLiteral("selecionar o município do endereço ")) + f.empresa,
                           e.municipio);
    return true;
}

bool ConfereCodigoIBGE(const ControlesEndereco& e)
{
    // The refusal is shown just when the code is empty, since || stops at a true left side. It
    // names no control to focus.
    return !e.codMuniIbge->text().isEmpty() ||
           RecusaCampo(QStringLiteral("É necessário selecionar o código IBGE do município."),
                       nullptr);
}

// The comparison is with the exact text "0"; an empty box passes, so the number may be left out.
bool ConfereNIRE(QLineEdit* nire)
{
    return nire->text() != QLatin1String("0") ||
           RecusaCampo(QStringLiteral("É necessário informar corretamente número do Registro na "
                                      "Junta Comercial (NIRE)."),
                       nire);
}
