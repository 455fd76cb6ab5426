#include "AssistenteNovaEmpresa.h"
#include "PaginasTervano.h"
#include "company/EmpresaAtual.h"
#include "company/SelecaoEmpresa.h"
#include "company/comum/Campos.h"
#include "company/comum/DadosEmpresa.h"
#include "company/comum/ReceitaLucroPresumido.h"
#include "core/banco/ErroBanco.h"
#include "core/banco/ExecutaSQL.h"
#include "core/empresa/ControleEmpresaRede.h"
#include "core/interface/Mensagens.h"
#include "core/interface/QuadroPrincipal.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/Centavos.h"
#include "core/programa/EstadoPrograma.h"
#include "core/programa/mod_Inicializacao.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Aviso = QStringLiteral("Aviso");

// The establishments register, prefilled with the new company's own establishment (the
// presumed-profit wizard leaves the IBGE code for the register to take from the company).
void AbreCadastroEstabelecimento(IdentificacaoNovaEmpresa i, bool comIBGE)
{
    if (!comIBGE)
        i.codMuniIbge.clear();
    QWidget* cadastro = CriaJanela(QStringLiteral("frmCadPessoa"), QuadroPrincipal::atual());
    if (!cadastro) {
        AbreJanelaDaEmpresa(QStringLiteral("frmCadPessoa"), true);
        return;
    }
    const std::pair<const char*, QString> campos[] = {
        {"lblCadastro", QStringLiteral("ESTA")},
        {"txtNome", i.nome},
        {"txtCNPJ", SemPontuacao(i.cnpj)},
        {"txtUF", i.estado},
        {"txtCidade", i.cidade},
        {"txtEndereco", i.logradouro},
        {"txtCEP", i.cep},
        {"txtInscricaoMunicipal", i.inscricaoMunicipal},
        {"txtInscEstadual", i.inscricaoEstadual},
        {"txtBairro", i.bairro},
        {"txtNumero", i.numero},
        {"txtComplemento", i.complemento},
        {"txtCodMuniIBGE", i.codMuniIbge},
    };
    for (const auto& [nome, texto] : campos)
        if (QWidget* c = cadastro->findChild<QWidget*>(QString::fromLatin1(nome)))
            c->setProperty("text", texto);
    // The register creates the establishment and closes at once; the new company had none
    // before its close, so the one that making it current wrote is told as saved.
    cadastro->setProperty("estabelecimentosAntes", 0);
    MostraJanela(cadastro, true);
}

// The accountant's record when the installation has no accountant's name yet.
void PedeContabilista()
{
    try {
        if (ValorSQL(ConexaoBanco, QStringLiteral("SELECT nome FROM contabilista WHERE codigo = 1"))
                .toString()
                .trimmed()
                .isEmpty())
            AbreJanelaDaEmpresa(QStringLiteral("frmContabilista"), false);
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
    }
}

const QString CrLf = QStringLiteral("\r\n");

QString TextoSucessoLucroPresumido()
{
    return QStringLiteral("Você cadastrou essa empresa com sucesso.") + CrLf + CrLf +
           QStringLiteral("Ela já está disponível para operar no sistema.") + CrLf + CrLf +
           QStringLiteral("Para facilitar não esqueça de definir seu Plano de Contas e o Histórico "
                          "Padrão, que") +
           CrLf + QStringLiteral("serão utilizados durante o processo de inclusão de lançamentos.");
}

QString TextoImpedimentoLucroPresumido()
{
    return QStringLiteral("A Empresa cadastrada não poderá ser enquadrada na modalidade de "
                          "Brevant devido às condições abaixo: ") +
           CrLf + CrLf + CrLf +
           QStringLiteral(" - A receita bruta do ano anterior, informada na Etapa 2, ser maior do "
                          "que ") +
           CrLf + QStringLiteral("R$ 4.000.000,00 por mês.") + CrLf + CrLf + CrLf +
           QStringLiteral("Se você desejar alterar alguma das informações acima, selecione a "
                          "empresa, e dirija-se ao menu 'Cadastros'.");
}

} // namespace

frmNovaEmpresa9::frmNovaEmpresa9(Programa programa)
    : PaginaAssistente(IdentidadeDaPagina(programa, PapelPagina::Finalizacao)),
      txtTexto1(Rotulo(QStringLiteral("txtTexto1"))),
      lblCodigoEmpresa(Rotulo(QStringLiteral("lblCodigoEmpresa"))),
      lblNomeEmpresa(Rotulo(QStringLiteral("lblNomeEmpresa"))),
      chkAtivar(new QCheckBox(QStringLiteral("Quero ativar esta empresa no sistema"))),
      chkSaldos(new QCheckBox(ProgramaLucroPresumido(programa)
                                  ? QStringLiteral("Quero cadastrar os saldos das contas dessa "
                                                   "empresa")
                                  : QStringLiteral("Quero cadastrar os saldos das contas de minha "
                                                   "empresa"))),
      cmdFechar(Botao(QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"))), programa_(programa)
{
    chkAtivar->setObjectName(QStringLiteral("chkAtivar"));
    chkSaldos->setObjectName(QStringLiteral("chkSaldos"));
    chkAtivar->setChecked(true);
    chkAtivar->setEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        Titulo(QStringLiteral("lblTitulo"), QStringLiteral("Assistente finalizado com sucesso")));
    layout->addWidget(
        Rotulo(QStringLiteral("lblSubTitulo"),
               QStringLiteral("O cadastramento da empresa foi finalizado com sucesso")));
    if (!ProgramaLucroPresumido(programa))
        txtTexto1->setText(QStringLiteral(
            "Você completou o cadastramento de sua empresa com sucesso.\n\n\nSua "
            "empresa já está disponível para operação no sistema. Na barra de ações, "
            "você pode definir usuários que terão acesso às operações da empresa "
            "recém cadastrada. \n\nPara facilitar o uso do sistema, não esqueça de "
            "definir também seu plano de contas e o histórico padrão, que serão "
            "usados durante o processo de inclusão de lançamentos."));
    else
        chkAtivar->hide();
    txtTexto1->setWordWrap(true);
    layout->addWidget(txtTexto1);
    // The code is kept for the closing work; the page shows the company by its name.
    lblCodigoEmpresa->hide();
    layout->addWidget(lblCodigoEmpresa);
    layout->addWidget(lblNomeEmpresa);
    layout->addWidget(chkAtivar);
    layout->addWidget(chkSaldos);
    layout->addStretch();
    layout->addLayout(LinhaBotoes({cmdFechar}));
    connect(cmdFechar, &QPushButton::clicked, this, &frmNovaEmpresa9::cmdFechar_Click);
}

void frmNovaEmpresa9::cmdFechar_Click()
{
    const Conclusao conclusao = conclui();
    if (conclusao == Conclusao::NaoGravada)
        return;
    if (conclusao == Conclusao::SemEmpresaAtual) {
        assistente()->encerra();
        return;
    }
    // The wizard goes; what the follow-up windows need is taken first.
    const IdentificacaoNovaEmpresa identificacao = rascunho().identificacao;
    const bool lucro = ProgramaLucroPresumido(programa_);
    assistente()->encerra();
    if (!lucro)
        return;
    CNPJEmpresaAtual = SemPontuacao(identificacao.cnpj);
    AbreCadastroEstabelecimento(identificacao, false);
    PedeContabilista();
}

// The presumed-profit revenue test of the year before, over the months from the typed start of
// activity; the company keeps the regime the save gave it either way.
void frmNovaEmpresa9::avaliaReceita()
{
    const IdentificacaoNovaEmpresa& i = rascunho().identificacao;
    const int meses = MesesAtividadeAnoAnterior(LeDataDigitada(i.inicioAtividade));
    QString receita = i.recBrutaAnoAnt;
    if (ReceitaAcimaDoLimiteLP(
            Centavos(ConverteValor(receita, QStringLiteral("Receita Bruta Ano Anterior"))),
            meses)) {
        txtTexto1->setText(TextoImpedimentoLucroPresumido());
        return;
    }
    txtTexto1->setText(TextoSucessoLucroPresumido());
    try {
        ExecutaSQL(ConexaoBanco,
                   QStringLiteral("UPDATE empresas SET LP = TRUE WHERE codigo_empresa = ?"),
                   {assistente()->codigoGravado});
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
    }
}

void frmNovaEmpresa9::aoMostrar()
{
    if (assistente()->codigoGravado == 0)
        return;
    lblCodigoEmpresa->setText(QString::number(assistente()->codigoGravado));
    lblNomeEmpresa->setText(rascunho().identificacao.nome);
    if (ProgramaLucroPresumido(programa_))
        avaliaReceita();
}

bool frmNovaEmpresa9::aoFecharJanela()
{
    return conclui() != Conclusao::NaoGravada;
}

frmNovaEmpresa9::Conclusao frmNovaEmpresa9::conclui()
{
    // A company that needs no CNPJ comes straight from the representative page, not stored yet.
    if (assistente()->codigoGravado == 0 && !assistente()->grava())
        return Conclusao::NaoGravada;
    aoMostrar();
    const int codigo = assistente()->codigoGravado;
    // The follow-up windows work on the current company: none opens for a company that could
    // not become current (another PC holds it, the database failed; the reason was shown).
    bool atual = false;
    try {
        const std::optional<EmpresaSelecao> empresa = LeEmpresaSelecao(ConexaoBanco, codigo);
        if (empresa) {
            OpcoesEmpresaAtual opcoes;
            opcoes.gravaIni = chkSaldos->isChecked();
            atual = TornaEmpresaAtual(*empresa, lblNomeEmpresa->text(), NomeComputador(), opcoes);
        }
    } catch (const ErroBanco& e) {
        Mensagem(e.descricao(), BotoesMensagem::Ok, IconeMensagem::Critico, Aviso);
    }
    if (!atual)
        return Conclusao::SemEmpresaAtual;
    if (chkSaldos->isChecked())
        AbreJanelaDaEmpresa(QStringLiteral("frmSaldosInciais"), !ProgramaLucroPresumido(programa_));
    // Tervano registers the company's own establishment on any close; the presumed-profit
    // wizard only on "&Fechar".
    if (!ProgramaLucroPresumido(programa_))
        AbreCadastroEstabelecimento(rascunho().identificacao, true);
    if (rascunho().semFins)
        if (QuadroPrincipal* quadro = QuadroPrincipal::atual())
            if (QAction* socios = quadro->itemMenu(QStringLiteral("mnuCadastros_Socios")))
                socios->setVisible(false);
    return Conclusao::Concluida;
}
