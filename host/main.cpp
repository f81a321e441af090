// The Merivane executable: everything it runs lives in the App library.
extern "C" int merivane_main(int argc, char** argv);

int main(int argc, char** argv)
{
    return merivane_main(argc, argv);
}
