#include "app/FileTypes.h"

namespace FileTypes {

void _Initialize()
{
    pTEXT.Name = QStringLiteral("TEXT");
    pTEXT.Extensions = QStringLiteral(".txt");
    pTEXT.MacType = QStringLiteral("TEXT");
    pTEXT.MacCreator = QStringLiteral("ttxt");
}

}
