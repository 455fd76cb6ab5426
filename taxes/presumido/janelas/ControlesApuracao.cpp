#include "ControlesApuracao.h"

#include "core/banco/ExecutaSQL.h"
#include "core/interface/CentralizaJanela.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/interface/SemFalhaBanco.h"
#include "core/interface/TeclasControle.h"
#include "core/interface/mod_Formatacao.h"
#include "core/numeros/NumeroDigitado.h"
#include "core/programa/EstadoPrograma.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

const QStringList& MesesApuracao()
{
    static const QStringList meses{u"Janeiro"_s,  u"Fevereiro"_s, u"Março"_s,    u"Abril"_s,
                                   u"Maio"_s,     u"Junho"_s,     u"Julho"_s,    u"Agosto"_s,
                                   u"Setembro"_s, u"Outubro"_s,   u"Novembro"_s, u"Dezembro"_s};
    return meses;
}

QLabel* Negrito(QLabel* rotulo, double escala)
{
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    fonte.setPointSizeF(fonte.pointSizeF() * escala);
    rotulo->setFont(fonte);
    return rotulo;
}

QPushButton* BotaoApuracao(const QString& nome, const QString& texto)
{
    return Nomeado(new QPushButton(texto), nome);
}

QLineEdit* CaixaValorApuracao(const QString& nome)
{
    auto* caixa = Nomeado(new QLineEdit(u"0,00"_s), nome);
    caixa->setAlignment(Qt::AlignRight);
    caixa->setMaximumWidth(130);
    Teclas(caixa).filtro(MascaraValorKeyPress).enterAvanca(ValorAcimaDeZero(caixa)).aoSair([caixa] {
        if (!LeValorDigitado(caixa->text()))
            caixa->setText(u"0,00"_s);
    });
    return caixa;
}

std::optional<EmpresaApuracao> LeEmpresaApuracao()
{
    EmpresaApuracao empresa;
    const bool lido = SemFalhaBanco([&] {
        QSqlQuery q = ExecutaSQL(ConexaoBanco,
                                 u"SELECT nome_empresa, inicio_atividade FROM empresas "
                                 "WHERE codigo_empresa = ?"_s,
                                 {CodEmpresaAtual});
        if (q.next()) {
            empresa.nome = q.value(0).toString();
            empresa.inicio = q.value(1).toDate();
        }
    });
    if (!lido)
        return std::nullopt;
    return empresa;
}

QVector<int> AnosDeAtividade(const QDate& inicio, const QDate& hoje)
{
    QVector<int> anos;
    for (int a = inicio.isValid() ? inicio.year() : hoje.year() + 1; a <= hoje.year(); ++a)
        anos << a;
    if (anos.isEmpty() || inicio > hoje)
        anos.clear();
    if (anos.isEmpty())
        Mensagem(u"A data de início de atividade da empresa não está cadastrada ou é posterior à "
                 "data atual; não há ano a calcular."_s,
                 BotoesMensagem::Ok, IconeMensagem::Exclamacao);
    return anos;
}

bool PreencheAnos(QComboBox* cboAno, const QDate& inicio, const QDate& hoje)
{
    const QVector<int> anos = AnosDeAtividade(inicio, hoje);
    for (int a : anos)
        cboAno->addItem(QString::number(a), a);
    cboAno->setCurrentIndex(cboAno->count() - 1);
    return !anos.isEmpty();
}

FormularioApuracao::FormularioApuracao(QWidget* parent)
    : Formulario(parent), lblEmpresaV(Rotulo(u"lblEmpresaV"_s)),
      cboAno(Nomeado(new QComboBox, u"cboAno"_s))
{
    CentralizaJanela(this);
}

void FormularioApuracao::aoAtivar()
{
    if (preparada_)
        return;
    preparada_ = true;
    if (!prepara())
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

bool FormularioApuracao::prepara()
{
    MontaTabela();
    const std::optional<EmpresaApuracao> empresa = LeEmpresaApuracao();
    if (!empresa)
        return true;
    lblEmpresaV->setText(empresa->nome);
    inicio_ = empresa->inicio;
    const QDate hoje = QDate::currentDate();
    if (!PreencheAnos(cboAno, inicio_, hoje))
        return false;
    if (cboAno->currentText() == QString::number(hoje.year()))
        selecionaPeriodoAtual(hoje);
    escolhePeriodo();
    return true;
}
