#include "ApoioEcd.h"
#include "sped/contabil/LeiauteEcd.h"

using namespace Qt::StringLiterals;

namespace {

TEST_P(EcdTeste, AnoPequenoConfereComOEsperado)
{
    const EscritorArquivo e = GeraEcd(db(), pedido());
    ASSERT_FALSE(e.temFalhas()) << TextoFalhasArquivo(e.falhas()).toStdString();
    ConfereComEsperado(e.leiaute(), e.conteudo(), u"ecd_2024.txt"_s);
}

INSTANCIA_MOTORES(EcdTeste);

} // namespace
