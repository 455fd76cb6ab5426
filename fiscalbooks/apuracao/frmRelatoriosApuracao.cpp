#include "frmRelatoriosApuracao.h"

#include "books/telas/ControlesLivro.h"
#include "core/interface/ControlesNomeados.h"
#include "core/interface/Mensagens.h"
#include "core/interface/RegistroJanelas.h"
#include "core/programa/EstadoPrograma.h"
#include "core/relatorio/DocumentoImpressao.h"
#include "fiscalbooks/registros/LivroRegistro.h"

#include <QLabel>

using namespace Qt::StringLiterals;

frmRelatoriosApuracao::frmRelatoriosApuracao(const QString& nome, QWidget* parent)
    : frmImpressao(nome, u"Impressão - Relatórios"_s, nullptr, parent)
{
    lblRelatorio = Rotulo(u"lblRelatorio"_s, u"Relatório"_s);
    lblRelatorio->setParent(this);
    lblRelatorio->hide();
}

void frmRelatoriosApuracao::defineParametros(const ParametrosLivro& parametros)
{
    parametros_ = parametros;
    lblRelatorio->setText(parametros.modelo);
}

void frmRelatoriosApuracao::aoAtivar()
{
    const int pagina = montado_ ? this->pagina() : 1;
    const DefinicaoLivroApuracao* definicao = DefinicaoApuracaoPorModelo(lblRelatorio->text());
    if (!montado_ && definicao) {
        montado_ = true;
        QList<NotaIncompleta> incompletas;
        SemFalhaBanco([&] {
            CabecalhoPagina cabecalho = CabecalhoEstabelecimento(ConexaoBanco, parametros_.empresa,
                                                                 parametros_.estabelecimento);
            cabecalho.periodo = parametros_.periodo();
            LeituraApuracao leitura =
                LeApuracao(ConexaoBanco, *definicao, parametros_, RegimeDoPrograma());
            incompletas = std::move(leitura.incompletas);
            apuracao_ =
                std::make_shared<ImpressaoApuracao>(std::move(leitura.livro), std::move(cabecalho),
                                                    parametros_.ultimaPaginaImpressa + 1);
        });
        defineModelo(apuracao_);
        if (!incompletas.isEmpty())
            Mensagem(MensagemNotasIncompletas(incompletas), BotoesMensagem::Ok,
                     IconeMensagem::Informacao, u"Aviso"_s);
    }
    frmImpressao::aoAtivar();
    if (pagina > 1)
        vaiParaPagina(pagina);
}

void frmRelatoriosApuracao::imprime()
{
    if (!apuracao_)
        return;
    DocumentoImpressao documento;
    if (!documento.abre(apuracao_->orientacao(), apuracao_->titulo()))
        return;
    for (int p = pagina(); p <= apuracao_->totalPaginas(); ++p)
        if (!documento.pagina(DesenhaPagina(*apuracao_, p, Destino::Papel)))
            return;
    if (documento.fecha())
        vaiParaPagina(pagina());
}

void RegistraJanelasApuracao()
{
    for (const QString& nome : {u"frmRelatoriosP8"_s, u"frmRelatoriosP9"_s})
        RegistraJanela(nome, [nome](QWidget* pai) -> QWidget* {
            return new frmRelatoriosApuracao(nome, pai);
        });
}
